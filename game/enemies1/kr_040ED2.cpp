// The ground carrier's release: braking, one enemy out of the hatch each
// time the timer runs out, the last with the carrier's item, then the hatch
// closes and it leaves.
#include "game/backgrounds/kr_camera.h"
#include "game/enemies1/kr_ground_carrier.h"
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::carrier;

constexpr uint32_t RELEASE_VX = 0x40FB0, RELEASE_VY = 0x40FC0;  // signed words by release & 7
constexpr uint32_t RELEASED_INDEX = 138, RELEASED_VX = 160, RELEASED_VY = 164;
constexpr uint16_t RELEASED_TYPE = 4;

// The released enemy's sideways speed, away from the screen's middle.
int32_t release_vx(q7mem_t *m, uint32_t rec, uint32_t idx) {
  int32_t vx = int16_t(rd16(m, RELEASE_VX + 2 * idx));
  const int32_t f = int32_t(rd32(m, rec + POS_X) - rd32(m, camera::X));
  if (f >= 0) {
    vx = -vx;
    if (f > 0x3FFF) vx -= 16;
  }
  if (f <= -0x4000) vx += 16;
  return vx;
}

void release_one(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y) + 0xF000;
  c->d[2] = 0x30000;
  c->d[3] = RELEASED_TYPE;
  c->d[4] = 1;
  pools::sKr_03A3B8(m, c, 0x40F38);
  const uint32_t e = c->a[1];
  if (!e) return;
  if (rd16(m, rec + RELEASES_LEFT) == 0) wr8(m, e + SPAWN_PARAM, rd8(m, rec + ITEM));
  const uint32_t idx = rd16(m, rec + RELEASED) & 7u;
  wr16(m, e + RELEASED_INDEX, uint16_t(idx));
  wr16(m, e + VARIANT, rd16(m, rec + VARIANT));
  wr32(m, e + RELEASED_VX, uint32_t(release_vx(m, rec, idx)));
  wr32(m, e + RELEASED_VY, uint32_t(int32_t(int16_t(rd16(m, RELEASE_VY + 2 * idx)))));
  wr16(m, rec + RELEASED, uint16_t(rd16(m, rec + RELEASED) + 1));
}

}  // namespace

int Kr_040ED2(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (at32(board, rec + VEL_Y) > 64) wr32(board, rec + VEL_Y, rd32(board, rec + VEL_Y) - 16);
  const uint16_t t = rd16(board, rec + RELEASE_TIMER);
  wr16(board, rec + RELEASE_TIMER, uint16_t(t - 1));
  if (t <= 1) {
    const int16_t left = int16_t(rd16(board, rec + RELEASES_LEFT) - 1);
    wr16(board, rec + RELEASES_LEFT, uint16_t(left));
    if (left < 0) {
      wr32(board, rec + STATE_ROUTINE, LEAVE);
      wr8(board, rec + HATCH_OPEN, 0);
    } else {
      wr16(board, rec + RELEASE_TIMER, left == 0 ? 48 : 24);
      release_one(board, ctx, rec);
    }
  }
  fall(board, rec);
  return sBody_040FE6(board, ctx);
}
