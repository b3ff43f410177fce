// A tile block laid over a tile map: cells from the last back, attribute
// bit 14 set, the cells of tile 0 left as they were.
#include "game/backgrounds/kr_tile_blocks.h"
#include "native/kr_routines.h"

int Kr_002260(q7mem_t *board, tvn_ctx_t *ctx) { return kr::tiles::write_block<5>(board, ctx); }
