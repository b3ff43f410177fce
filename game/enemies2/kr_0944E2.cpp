// Fades a large object's fifteen colours toward its colour set, chosen by
// its spawn byte.
#include "native/kr_routines.h"
#include "native/kr_helpers.h"

int Kr_0944E2(q7mem_t *board, tvn_ctx_t *ctx) {
  constexpr uint32_t COLOUR_SET = 0x094544, SET_NUMBER = 65;
  ctx->a[0] = COLOUR_SET;
  kr::w(ctx->d[2]) = 9;
  ctx->d[0] = 0x4984 + 128u * rd8(board, ctx->a[4] + SET_NUMBER);
  kr::w(ctx->d[1]) = 14;
  KR_TRY(kr::call(board, ctx, 0x094502, Kr_002CCA));
  return kr::rts(ctx);
}
