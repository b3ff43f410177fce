// A muzzle's glow while the gun charges: a flicker between two frames, then
// the run through the glow's last frames, and a ring cycling beside it.
#include "game/enemies2/kr_charging_gun.h"

namespace {

using namespace kr;

constexpr uint32_t GLOW_FRAMES = 0x08363E;
constexpr uint32_t GLOW_SPRITE = 0xC0BB4, RING_SPRITE = 0xC0BF6;
constexpr uint16_t GLOW_ATTR = 48;

// The glow subroutine: A3 at the muzzle's {count, frame counter}.
int glow(q7mem_t *m, tvn_ctx_t *c) {
  if (rd8(m, PLAYERS_IN_PLAY) == 0 || rd8(m, ENEMY_SHOT_CANCEL) != 0) return rts(c);
  const int16_t t = int16_t(rd16(m, c->a[3]));
  if (t < 0) return rts(c);
  wr16(m, c->a[3], uint16_t(t - 1));
  if (t == 0) return rts(c);
  c->d[3] = GLOW_ATTR;
  const unsigned i = t - 1 <= 17 ? unsigned(t - 1) : (t & 1) ? 18u : 19u;
  w(c->d[5]) = rd16(m, GLOW_FRAMES + 2 * i);
  c->a[0] = GLOW_SPRITE;
  movem_push<4>(m, c, 7, D(0) | D(1) | D(2));
  KR_TRY(call(m, c, 0x0835E8, Kr_029B76));
  movem_pop<4>(m, c, 7, D(0) | D(1) | D(2));
  uint16_t frame = uint16_t(rd16(m, c->a[3] + 2) + 1);
  if (int16_t(frame) > 9) frame = 0;
  wr16(m, c->a[3] + 2, frame);
  w(c->d[5]) = uint16_t(frame >> 1);
  c->d[3] = GLOW_ATTR;
  c->a[0] = RING_SPRITE;
  return Kr_029B76(m, c);
}

}  // namespace

int Kr_083042(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::charging_gun;
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + CHARGE_OFF) != 0) return rts(ctx);
  if (!charge_allowed(board)) {
    KR_TRY(stop_charge_sound(board, ctx, 0x083092));
    wr8(board, rec + CHARGE_OFF, 255);
    return rts(ctx);
  }
  const uint16_t muzzle = uint16_t(ctx->d[6]);
  ctx->a[0] = MUZZLES;
  w(ctx->d[3]) = uint16_t(muzzle << 3);
  ctx->d[0] = rd32(board, rec + POS_X) + uint32_t(muzzle_dx(board, muzzle) * 256);
  ctx->d[1] = rd32(board, rec + POS_Y) + uint32_t(muzzle_dy(board, muzzle) * 256);
  ctx->d[2] = rd32(board, rec + POS_Z) - 512;
  push32(board, ctx, ctx->d[6]);
  KR_TRY(call(board, ctx, 0x083084, glow));
  ctx->d[6] = pop32(board, ctx);
  return rts(ctx);
}
