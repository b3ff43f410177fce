// The swoop: 128 frames along a cosine arc from the depth up to the player
// plane, while x drifts by the two terms set when it began.
#include "game/enemies1/kr_flyer_motion.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03EB7E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  using kr::flyer_motion::cosine;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + LOCKED)) return -1;
  const uint8_t phase = uint8_t(rd8(board, rec + PHASE) + 1);
  // The end of the arc: the change to the flight over the player plane is
  // the interpreter's.
  if (phase == 128) return -1;
  wr8(board, rec + PHASE, phase);
  const int32_t z = (cosine(board, ctx, phase, 0x3EBA2) >> 3) * 48 + 0x18000;
  const uint32_t dz = uint32_t(z) - rd32(board, rec + POS_Z);
  wr32(board, rec + VEL_Z, dz);
  wr32(board, rec + POS_Z, uint32_t(z));
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + uint32_t(int32_t(dz) >> 3));
  const int16_t speed = int16_t(rd16(board, rec + SPEED_WORD));
  const uint32_t vy = uint32_t((cosine(board, ctx, phase, 0x3EBCA) >> 8) * speed >> 6);
  wr32(board, rec + VEL_Y, vy);
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + vy);
  const uint32_t vx = rd32(board, rec + DRIFT_X) + rd32(board, rec + SWOOP_DX);
  wr32(board, rec + VEL_X, vx);
  wr32(board, rec + POS_X, rd32(board, rec + POS_X) + vx);
  return Kr_03F436(board, ctx);
}
