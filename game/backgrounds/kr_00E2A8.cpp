// A band list projected onto the raster tables; bands above the screen
// fill down to line 0.
#include "game/backgrounds/kr_raster_lines.h"
#include "native/kr_routines.h"

int Kr_00E2A8(q7mem_t *board, tvn_ctx_t *ctx) { return kr::raster::sKr_00E2A8(board, ctx); }
