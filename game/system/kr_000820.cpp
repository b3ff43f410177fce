// Copies D0.w + 1 longs from A2 to A1 and goes back through the return
// address it popped into A0.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_000820(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->a[0] = pop32(board, ctx);
  for (uint32_t n = uint32_t(uint16_t(ctx->d[0])) + 1; n != 0; n--, ctx->a[1] += 4, ctx->a[2] += 4)
    wr32(board, ctx->a[1], rd32(board, ctx->a[2]));
  w(ctx->d[0]) = 0xFFFF;
  return 0;
}
