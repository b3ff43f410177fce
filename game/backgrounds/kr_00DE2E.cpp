// A band list projected onto the raster tables; bands above the screen
// fill upward through line 254.
#include "game/backgrounds/kr_raster_lines.h"
#include "native/kr_routines.h"

int Kr_00DE2E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::raster::sKr_00DE2E(board, ctx); }
