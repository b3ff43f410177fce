// The lasers locked on the object at A4 get its screen long and position.
#include "game/objects/kr_lock_on.h"

int Kr_030738(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t rec = ctx->a[4];
  lock::copy_position(board, ctx, {rec + object::LOCK_MASKS, rd32(board, rec + object::SCREEN_X), true});
  return rts(ctx);
}
