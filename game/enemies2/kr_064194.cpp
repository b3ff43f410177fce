// The two wing roots, one animated frame for both, each a zoomed frame
// behind its wing.
#include "game/enemies2/kr_hatch_carrier.h"

// Picks one frame from a 16-entry table, stores it in the record, and draws it at X minus and then
// plus WING_DX. The second draw reads the stored copy, so it does not depend on what the first
// call leaves in D5.
int Kr_064194(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  constexpr uint16_t ROOT_ATTR = 176;
  const uint32_t rec = ctx->a[4];
  // Counter 35 gives 35 & 15 = 3, the word at ROOT_FRAMES + 6.
  w(ctx->d[5]) = rd16(board, ROOT_FRAMES + 2 * (rd16(board, rec + FRAME_COUNTER) & 15));
  wr16(board, rec + ROOT_FRAME, uint16_t(ctx->d[5]));
  w(ctx->d[3]) = ROOT_ATTR;
  ctx->d[0] = rd32(board, rec + POS_X) - WING_DX;
  ctx->d[1] = rd32(board, rec + POS_Y) + WING_DY;
  ctx->d[2] = rd32(board, rec + POS_Z) - 256;
  ctx->a[0] = LEFT_WING_SPRITES;
  KR_TRY(call(board, ctx, 0x0641D2, Kr_029BD8));
  w(ctx->d[5]) = rd16(board, rec + ROOT_FRAME);
  w(ctx->d[3]) = ROOT_ATTR;
  ctx->d[0] = rd32(board, rec + POS_X) + WING_DX;
  ctx->d[1] = rd32(board, rec + POS_Y) + WING_DY;
  ctx->d[2] = rd32(board, rec + POS_Z) - 256;
  ctx->a[0] = RIGHT_WING_SPRITES;
  KR_TRY(call(board, ctx, 0x064204, Kr_029BD8));
  return rts(ctx);
}
