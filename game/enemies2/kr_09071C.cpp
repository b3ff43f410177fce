// The arm-carrying enemy's type-104 part, in the large object pool, below
// the body.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "native/kr_routines.h"

int Kr_09071C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const place p = position(board, ctx->a[4]);
  spawn_at(ctx, p.x, p.y + 7680, p.z, 104, 0);
  KR_TRY(kr::call(board, ctx, 0x090734, Kr_03A4A4));
  adopt(board, ctx);
  return kr::rts(ctx);
}
