// The ramp generator: a straight run of distances and heights sampled line
// by line into a band list.
#include "game/backgrounds/kr_raster_lines.h"
#include "native/kr_routines.h"

int Kr_00DCC6(q7mem_t *board, tvn_ctx_t *ctx) { return kr::raster::sKr_00DCC6(board, ctx); }
