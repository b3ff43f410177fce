// The rising enemy's motion: the sideways drift dies away, the fall follows
// the ground, and the animation slows to its floor.
#include "game/enemies2/kr_rising_enemy.h"

int Kr_09AF82(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rising_enemy;
  const uint32_t rec = ctx->a[4];
  const uint32_t vx = rd32(board, rec + VEL_X);
  const uint32_t d = uint32_t(int32_t(vx) >> 5);
  const uint32_t nvx = d == 0 ? 0 : vx - d;
  wr32(board, rec + VEL_X, nvx);
  wr32(board, rec + POS_X, rd32(board, rec + POS_X) + nvx);
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + rd32(board, rec + VEL_Y));
  uint32_t speed = rd32(board, rec + FRAME_SPEED) - 288;
  if (int32_t(speed) < 8192) speed = 8192;
  wr32(board, rec + FRAME_SPEED, speed);
  wr32(board, rec + FRAME_ACCUM, rd32(board, rec + FRAME_ACCUM) + speed);
  ctx->d[0] = speed;
  ctx->d[1] = d;
  return rts(ctx);
}
