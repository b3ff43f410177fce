// The lock-on kill score of the object at A4.
#include "game/objects/kr_lock_on.h"

int Kr_0308B8(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->a[0] = ctx->a[4] + kr::object::LOCK_MASKS;
  return kr::lock::kill_score(board, ctx);
}
