// A tile block written into a tile map: rows from the bottom up and cells
// from the last back, attribute bits 14 and 15 set.
#include "game/backgrounds/kr_tile_blocks.h"
#include "native/kr_routines.h"

int Kr_002116(q7mem_t *board, tvn_ctx_t *ctx) { return kr::tiles::write_block<6>(board, ctx); }
