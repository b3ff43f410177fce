// A tile block written into a tile map: every cell in order.
#include "game/backgrounds/kr_tile_blocks.h"
#include "native/kr_routines.h"

int Kr_001F7C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::tiles::write_block<0>(board, ctx); }
