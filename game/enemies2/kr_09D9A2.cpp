// A falling debris piece scrolling with the ground; freed once off the
// screen (or when its request is refused).
#include "game/enemies2/kr_zoomed_ground.h"

int Kr_09D9A2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + rd32(board, camera::GROUND_DY));
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z);
  ctx->d[3] = sx16(rd16(board, rec + SPRITE_ATTR));
  ctx->d[4] = sx16(rd16(board, rec + CLASS_WORD));
  ctx->a[0] = 0xC49BE;
  KR_TRY(call(board, ctx, 0x09D9C4, Kr_029DC2));
  if (uint16_t(ctx->d[1] + 224) > 448) wr16(board, rec + TYPE, 0);
  return rts(ctx);
}
