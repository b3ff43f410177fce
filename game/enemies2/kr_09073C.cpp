// The arm-carrying enemy's type-108 part, at the body; it is linked to the
// enemy's class area rather than to the record itself.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

int Kr_09073C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + BODY_PART_LINK, 0xFFFFFFFFu);
  const place p = position(board, rec);
  spawn_at(ctx, p.x, p.y, p.z, 108, 0);
  kr::pools::sKr_03A3B8(board, ctx, 0x090756);
  if (ctx->a[1]) {
    ctx->a[0] = rec + PARENT;
    wr32(board, ctx->a[1] + PARENT, ctx->a[0]);
    wr32(board, rec + BODY_PART_LINK, ctx->a[1]);
  }
  return kr::rts(ctx);
}
