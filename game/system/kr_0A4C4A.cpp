// Backspace: the character cell before the cursor is blanked; the positions
// stay where they are.
#include "game/system/kr_ranking.h"

int Kr_0A4C4A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ranking;
  kr::w(ctx->d[1]) = 0x0020;  // a space with attribute 0
  KR_TRY(draw_large(board, ctx, rd32(board, ctx->a[1] + CURSOR) - LARGE_CELL_STEP));
  return kr::rts(ctx);
}
