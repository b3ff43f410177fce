// The arm-carrying enemy's two hand parts (type 106), placed at the hands,
// with the alternate spawn parameters when D0.w is non-zero.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "native/kr_routines.h"

// Gives each hand its own part: bit 0 of PART_FLAGS gates the one at +HAND_X, bit 1 its mirror
// image at -HAND_X, both at one shared height and depth 0. D0.w is pushed first and popped at the
// end, so the caller gets it back.
int Kr_09035E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const uint16_t alternate = uint16_t(ctx->d[0]);
  kr::push16(board, ctx, alternate);
  const uint8_t flags = rd8(board, rec + PART_FLAGS);
  const uint32_t y = rd32(board, rec + POS_Y) + rd32(board, rec + HAND_Y) + uint32_t(HAND_PART_DY);
  if (flags & 1) {
    spawn_at(ctx, rd32(board, rec + POS_X) + rd32(board, rec + HAND_X) + HAND_PART_DX, y, 0, 106,
             alternate ? 0x200100 : 0x800000);
    KR_TRY(kr::call(board, ctx, 0x0903A0, Kr_03A4A4));
    // The link is written only when adopt succeeds; otherwise it keeps its old value.
    if (adopt(board, ctx)) wr32(board, rec + PART_LINKS, ctx->a[1]);
  }
  if (flags & 2) {
    spawn_at(ctx, rd32(board, rec + POS_X) - rd32(board, rec + HAND_X) - HAND_PART_DX, y, 0, 106,
             alternate ? 0x100 : 0x600000);
    KR_TRY(kr::call(board, ctx, 0x0903EA, Kr_03A4A4));
    if (adopt(board, ctx)) wr32(board, rec + PART_LINKS + 4, ctx->a[1]);
  }
  kr::w(ctx->d[0]) = kr::pop16(board, ctx);
  return kr::rts(ctx);
}
