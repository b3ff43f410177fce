// The damage of the lasers striking through the lock area at A0, 16 for
// each; the zero flag tells the caller that none strikes.
#include "game/objects/kr_lock_on.h"

int Kr_03079C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->d[1] = lock::strike_damage<false>(board, ctx->a[0]);
  cc_logic<16>(ctx, ctx->d[1]);
  return rts(ctx);
}
