// One type-110 part in a link slot of the arm-carrying enemy (D1.w: the
// slot), placed at a hand or a fixed point while the slot is wanted, and
// tied to the anchor.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::arm_carrier;

// The new part (A1) in its link, tied to the enemy and to the anchor, whose
// position it takes; the anchor is read whatever its link holds.
void link_anchor(q7mem_t *board, tvn_ctx_t *ctx, uint32_t link) {
  const uint32_t rec = ctx->a[4], part = ctx->a[1];
  wr32(board, rec + link, part);
  wr32(board, part + PARENT, rec);
  ctx->a[0] = rd32(board, rec + ANCHOR_LINK);
  wr32(board, part + ANCHOR_OF_PART, ctx->a[0]);
  for (int i = 0; i < 3; i++) {
    ctx->d[i] = rd32(board, ctx->a[0] + 8 + 4 * i);
    wr32(board, part + ANCHOR_POS + 4 * i, ctx->d[i]);
  }
}

}  // namespace

int Kr_090964(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t slot = uint16_t(ctx->d[1]);
  if (!(rd8(board, rec + PART_FLAGS) >> (slot & 7) & 1)) return kr::rts(ctx);
  const place p = position(board, rec);
  const uint32_t hand_x = rd32(board, rec + HAND_X), hand_y = rd32(board, rec + HAND_Y);
  const uint32_t hand_part_y = p.y + hand_y + uint32_t(HAND_PART_DY);
  uint32_t link, ret;
  switch (slot) {
    case 1:
      spawn_at(ctx, p.x - hand_x - HAND_PART_DX, hand_part_y, 0, 110, 0);
      link = PART_LINKS + 4, ret = 0x0909F6;
      break;
    case 2:
      spawn_at(ctx, p.x - 30080, p.y - 3200, p.z, 110, 0);
      link = PART_LINKS + 8, ret = 0x090A36;
      break;
    case 3:
      spawn_at(ctx, p.x + 29760, p.y - 3200, p.z, 110, 0);
      link = PART_LINKS + 12, ret = 0x090A74;
      break;
    default:
      // The depth is whatever the caller left in D2.
      spawn_at(ctx, p.x + hand_x + HAND_PART_DX, hand_part_y, ctx->d[2], 110, 0);
      link = PART_LINKS, ret = 0x0909AA;
      break;
  }
  kr::pools::sKr_03A3B8(board, ctx, ret);
  if (ctx->a[1]) link_anchor(board, ctx, link);
  return kr::rts(ctx);
}
