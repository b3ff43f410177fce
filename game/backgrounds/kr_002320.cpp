// A tile block laid over a tile map: rows from the bottom up, attribute
// bit 15 set, the cells of tile 0 left as they were.
#include "game/backgrounds/kr_tile_blocks.h"
#include "native/kr_routines.h"

int Kr_002320(q7mem_t *board, tvn_ctx_t *ctx) { return kr::tiles::write_block<3>(board, ctx); }
