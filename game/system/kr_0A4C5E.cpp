// The next letter at A4 drawn at the letter position, in the attribute D1
// holds, and the position moved on.
#include "game/system/kr_ranking.h"

int Kr_0A4C5E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ranking;
  kr::b(ctx->d[1]) = rd8(board, ctx->a[4]++);
  KR_TRY(draw_large(board, ctx, rd32(board, ctx->a[1] + LETTER)));
  wr32(board, ctx->a[1] + LETTER, ctx->a[0]);
  return kr::rts(ctx);
}
