// The arm-carrying enemy's anchor (type 109), on the players' plane ahead
// of the body.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

int Kr_090766(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const place p = position(board, rec);
  spawn_at(ctx, p.x, p.y - 28160, 0, ANCHOR_TYPE, 0);
  kr::pools::sKr_03A3B8(board, ctx, 0x090782);
  if (adopt(board, ctx)) wr32(board, rec + ANCHOR_LINK, ctx->a[1]);
  return kr::rts(ctx);
}
