// The arm-carrying enemy's type-111 part, in the large object pool, just
// in front of the body.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "native/kr_routines.h"

int Kr_090790(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const place p = position(board, rec);
  spawn_at(ctx, p.x, p.y, p.z - 256, 111, 0x70000);
  KR_TRY(kr::call(board, ctx, 0x0907AA, Kr_03A4A4));
  if (adopt(board, ctx)) wr32(board, rec + LARGE_PART_LINK, ctx->a[1]);
  return kr::rts(ctx);
}
