// The aimed shot: made at a screen position in depth, it is given the
// frames and the speed change that bring it to the player plane after
// 48 pixels at the mean of its depth-scaled and full speeds.
#include "game/enemies1/kr_shot_spawners.h"
#include "native/kr_routines.h"

int Kr_048BF0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::shots;
  using namespace kr::shots::aimed;
  if (!may_spawn(board)) return no_shot(ctx);
  ctx->d[0] = (sx16(ctx->d[0]) << 8) + rd32(board, CAMERA_X);
  ctx->d[1] = sx16(ctx->d[1]) << 8;
  if (!claim_shot(board, ctx, 0x48C10, TYPE)) return no_shot(ctx);
  const uint32_t rec = ctx->a[1];
  wr32(board, rec + ORIGIN, ctx->a[0]);

  w(ctx->d[4]) = uint16_t(16 * (ctx->d[4] & 15) + rd16(board, kr::DIFFICULTY_LEVEL));
  const uint16_t speed = rd16(board, SPEEDS + 2u * uint16_t(ctx->d[4]));
  wr16(board, rec + FULL_SPEED, speed);

  // The speed scaled by the depth: divided only when the divisor is not 0,
  // and left whole when the quotient does not fit.
  const uint32_t z = ctx->d[2];
  const uint16_t d = uint16_t((int32_t(z) >> 8) + 256);
  uint32_t scaled = uint32_t(speed) << 8;
  if (d != 0 && scaled / d <= 0xFFFF) scaled /= d;
  wr16(board, rec + SPEED, uint16_t(scaled));

  const uint16_t sum = uint16_t(scaled + speed);
  if (sum == 0) return -1;  // a division by zero on the 68k
  const uint16_t frames = uint16_t(0x6000 / sum);
  wr16(board, rec + APPROACH_LEFT, frames);
  if (frames == 0) return -1;  // z is divided by the frames too
  uint32_t step = sx16(uint16_t(speed - scaled));
  divs_w(ctx, step, frames);
  wr16(board, rec + SPEED_STEP, uint16_t(step));
  const uint32_t dz = z / frames <= 0xFFFF ? sx16(z / frames) : z;
  wr32(board, rec + object::VEL_Z, 0u - dz);

  wr8(board, rec + HEADING, uint8_t(ctx->d[5]));
  ctx->d[0] = 0xFFFFFFFF;
  return rts(ctx);
}
