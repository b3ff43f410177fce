// A tile block written into a tile map: rows from the bottom up, attribute bit 15 set.
#include "game/backgrounds/kr_tile_blocks.h"
#include "native/kr_routines.h"

int Kr_00208C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::tiles::write_block<2>(board, ctx); }
