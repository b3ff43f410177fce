// The core: its frame projected by depth, or flat on the players' plane,
// then anchored to the layer.
#include "game/enemies2/kr_hatch_carrier.h"

int Kr_0620FA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  const uint32_t rec = ctx->a[4];
  w(ctx->d[3]) = rd16(board, rec + SCRATCH_X);
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  w(ctx->d[5]) = rd16(board, rec + CORE_FRAME);
  ctx->a[0] = CORE_SPRITES;
  ctx->d[2] = rd32(board, rec + POS_Z);
  if (ctx->d[2] != 0) {
    ctx->d[2] -= 256;
    KR_TRY(call(board, ctx, 0x06212A, Kr_029B76));
  } else {
    KR_TRY(call(board, ctx, 0x06211C, Kr_02DA84));
  }
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z);
  w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  ctx->a[0] = CORE_SPRITES;
  KR_TRY(call(board, ctx, 0x06214C, Kr_02BC2C));
  return rts(ctx);
}
