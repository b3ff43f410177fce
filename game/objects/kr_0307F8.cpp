// The damage word of the lasers striking through the lock area at A0.
#include "game/objects/kr_lock_on.h"

int Kr_0307F8(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->d[1] = kr::lock::strike_damage<true>(board, ctx->a[0]);
  return kr::rts(ctx);
}
