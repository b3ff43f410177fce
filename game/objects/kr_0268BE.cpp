// The player's label from 0x2690A, two cells cleared beside it.
#include "game/objects/kr_hud_label.h"
#include "native/kr_routines.h"

int Kr_0268BE(q7mem_t *board, tvn_ctx_t *ctx) { return kr::hud::draw_label(board, ctx, 0x2690A, 2); }
