// A tile block written into a tile map: each row from its last cell back, attribute bit 14 set.
#include "game/backgrounds/kr_tile_blocks.h"
#include "native/kr_routines.h"

int Kr_002000(q7mem_t *board, tvn_ctx_t *ctx) { return kr::tiles::write_block<4>(board, ctx); }
