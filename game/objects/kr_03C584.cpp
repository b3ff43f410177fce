// Frees every enemy bullet entry and restarts the search at the top.
#include "game/objects/kr_bullet_firing.h"

int Kr_03C584(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::firing;
  ctx->d[0] = FREE;
  ctx->a[0] = POOL;
  kr::w(ctx->d[7]) = uint16_t(POOL_SIZE - 1);
  for (; uint16_t(ctx->d[7]) != 0xFFFF; kr::w(ctx->d[7]) = uint16_t(ctx->d[7] - 1)) {
    wr32(board, ctx->a[0], FREE);
    ctx->a[0] += BULLET_SIZE;
  }
  wr8(board, SCAN_TOGGLE, 0);
  return kr::rts(ctx);
}
