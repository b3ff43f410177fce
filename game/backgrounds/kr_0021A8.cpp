// A tile block laid over a tile map: every cell in order, the cells of
// tile 0 left as they were.
#include "game/backgrounds/kr_tile_blocks.h"
#include "native/kr_routines.h"

int Kr_0021A8(q7mem_t *board, tvn_ctx_t *ctx) { return kr::tiles::write_block<1>(board, ctx); }
