// The player's label from 0x268B6, one cell cleared beside it.
#include "game/objects/kr_hud_label.h"
#include "native/kr_routines.h"

int Kr_026872(q7mem_t *board, tvn_ctx_t *ctx) { return kr::hud::draw_label(board, ctx, 0x268B6, 1); }
