// The drifting ground flyer: it rises slowly out of the ground while its
// velocity eases toward its variant's direction. Its depth, away from 0,
// follows the sine of the phase, which grows while it is on the screen.
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_flyer_motion.h"
#include "game/enemies1/kr_ground_variants.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03EFB0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::ground_flyer;
  using namespace kr::flyer_motion;
  const uint32_t rec = ctx->a[4];
  if (int16_t(rd16(board, rec + SCREEN_Y)) >= 0) {
    const uint16_t phase = uint16_t(rd16(board, rec + PHASE) + 56);
    if (phase <= 8192) wr16(board, rec + PHASE, phase);
  }
  const uint8_t t = variant_direction(board, rec, DRIFT_DIRECTIONS);
  const uint32_t vx = rd32(board, rec + VEL_X);
  const uint32_t new_vx = vx + uint32_t(int32_t(uint32_t(cosine(board, ctx, t, 0x3EFEA) >> 7) - vx) >> 7);
  wr32(board, rec + VEL_X, new_vx);
  wr32(board, rec + POS_X, rd32(board, rec + POS_X) + new_vx);
  const uint32_t z = rd32(board, rec + POS_Z);
  if (z) {
    const uint32_t vz = uint32_t(-(sine(board, ctx, rd8(board, rec + PHASE), 0x3F018) >> 4));
    wr32(board, rec + VEL_Z, vz);
    wr32(board, rec + POS_Z, z + vz);
  }
  const int16_t s = sine(board, ctx, t, 0x3F02C);
  const uint32_t vy = rd32(board, rec + VEL_Y);
  const int32_t d = int32_t(uint32_t((s >> 8) + (s >> 7)) - vy);
  const uint32_t new_vy = vy + uint32_t((d >> 6) + (d >> 7) + (d >> 8));
  wr32(board, rec + VEL_Y, new_vy);
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + new_vy);
  return kr::flyer_draw::near_ground<kr::flyer_draw::NEAR_GROUND>(board, ctx);
}
