// The lasers locked through the area at A0 get the screen position in
// D0.w/D1.w and the position in D5/D6/D7.
#include "game/objects/kr_lock_on.h"

int Kr_0306E6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  lock::copy_position(board, ctx, {ctx->a[0], (ctx->d[0] & 0xFFFF) << 16 | (ctx->d[1] & 0xFFFF), false});
  return rts(ctx);
}
