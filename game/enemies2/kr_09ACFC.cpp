// Set-up of the rising enemy: on the ground layer, waiting, or at the
// players' plane for its variant.
#include "game/enemies2/kr_rising_enemy.h"

int Kr_09ACFC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rising_enemy;
  const uint32_t rec = ctx->a[4];
  wr16(board, rec + SPRITE_ATTR, ATTR);
  wr16(board, rec + HIT_POINTS, uint16_t(HIT_POINTS_AT_START));
  wr32(board, rec + FRAME_ACCUM, 0);
  wr32(board, rec + HIT_HALF_W, 7168);
  wr32(board, rec + HIT_HALF_H, 6144);
  wr32(board, rec + VEL_X, 0);
  wr32(board, rec + VEL_Y, rd32(board, camera::GROUND_DY));
  wr32(board, rec + VEL_Z, 0);
  wr16(board, rec + SCREEN_X, 512);
  wr16(board, rec + SCREEN_Y, 512);
  if (rd8(board, rec + AT_PLANE) != 0) return Kr_09AEA2(board, ctx);

  // The projection onto the layer, with the zoom byte of its scale; a scale
  // of 0 would trap in the division.
  const uint16_t scale = rd16(board, ground_vehicle::LAYER_SCALE);
  if (scale == 0) return -1;
  push32(board, ctx, 0x09AD4E);
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + GROUND_Y) - rd32(board, ground_vehicle::LAYER_ORIGIN_Y);
  w(ctx->d[2]) = scale;
  divs_w(ctx, ctx->d[0], scale);
  divs_w(ctx, ctx->d[1], scale);
  b(ctx->d[4]) = rd8(board, 0x2EE74 + sx16(scale));
  rts(ctx);
  wr16(board, rec + ZOOM_WORD, uint16_t(ctx->d[4]));

  wr16(board, rec + LAYER_X, uint16_t(ctx->d[0]));
  wr16(board, rec + LAYER_Y, uint16_t(ctx->d[1]));
  wr32(board, rec + STATE_ROUTINE, WAITING);
  return Kr_09AD60(board, ctx);
}
