// The damage of the lasers striking the object at A4: 16 for each.
#include "game/objects/kr_lock_on.h"

int Kr_030798(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->a[0] = ctx->a[4] + object::LOCK_MASKS;
  ctx->d[1] = lock::strike_damage<false>(board, ctx->a[0]);
  return rts(ctx);
}
