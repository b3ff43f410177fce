// The right wing: its frames in flight or folded, its gun, the beam
// opening and then the beam, a column that reaches up from the wing and
// touches the players while it is wide enough.
#include "game/enemies2/kr_hatch_carrier.h"

namespace {

using namespace kr;
using namespace kr::hatch_carrier;

// Each call sets up the wing, then picks a path from the record's flags: ordinary frames while the
// guns flag is set or no beam is requested, otherwise the opening and then the beam. The change to
// the beam takes a call that only sets BEAM_ON after the set-up. The beam starts from D0 and D1 as
// they stand after wing_setup, so nothing may change them in between.
constexpr int32_t BEAM_TOP = -0xC000;
constexpr uint8_t BEAM_THIN = 192;

int beam(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t count = uint16_t(rd16(m, rec + RIGHT_OPENING) + 1);
  wr16(m, rec + RIGHT_OPENING, count);
  wr32(m, rec + SCRATCH_X, c->d[0]);
  wr32(m, rec + SCRATCH_Y, c->d[1]);
  c->a[0] = RIGHT_WING_SPRITES;
  // Changes every second frame: counts 4 and 5 give 0, 6 and 7 give 1.
  const uint32_t blink = (count >> 1) & 1;
  c->d[6] = blink;
  c->d[5] = 4 + blink;
  wr16(m, rec + SCRATCH_ATTR, uint16_t(blink));
  w(c->d[4]) = rd16(m, rec + BEAM_ZOOM);
  KR_TRY(call(m, c, 0x05FBC4, Kr_02DBC4));

  wr32(m, rec + SCRATCH_Y, rd32(m, rec + SCRATCH_Y) - 8192);
  c->d[0] = rd32(m, rec + SCRATCH_X);
  c->d[1] = rd32(m, rec + SCRATCH_Y) - 0x10000;
  // Only the upper half of D4 stays cleared, since the zoom is loaded into its low word below.
  if (int32_t(c->d[1]) < 0) c->d[4] = 0;
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  w(c->d[4]) = rd16(m, rec + BEAM_ZOOM);
  c->d[2] = rd32(m, rec + POS_Z);
  c->a[0] = rd8(m, rec + SCRATCH_ATTR + 1) != 0 ? BEAM_SPRITES_ALT : BEAM_SPRITES;
  KR_TRY(call(m, c, 0x05FC06, Kr_02DA44));

  if (rd16(m, ENEMY_SHOT_CANCEL) != 0) return rts(c);
  // This is the zoom word's high byte: 191 gives a half width of 64 * 8 = 512, and 0 gives 2040.
  const uint8_t h = rd8(m, rec + BEAM_ZOOM);
  c->d[2] = c->d[3] = rd32(m, rec + SCRATCH_X) + 1024;
  c->d[4] = uint32_t(BEAM_TOP);
  c->d[5] = rd32(m, rec + POS_Y) + uint32_t(WING_DY);
  c->d[1] = 255u - h;
  if (h < BEAM_THIN) {
    const uint32_t half = (255u - h) * 8;
    c->d[2] -= half;
    c->d[3] += half;
    c->d[1] = half;
    KR_TRY(call(m, c, 0x05FC44, Kr_025930));
  }
  return rts(c);
}

}  // namespace

int Kr_05FA6C(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const wing &g = RIGHT_WING;
  wing_setup(board, ctx, g);
  if (rd8(board, rec + WING_GUNS) != 0 || rd8(board, rec + BEAM_REQUEST) == 0) {
    const uint16_t k = rd16(board, rec + g.frame_counter);
    w(ctx->d[5]) = uint16_t(k & 15);
    wr16(board, rec + g.frame_counter, uint16_t(k + 1));
    w(ctx->d[5]) = rd16(board, g.frames + 2 * uint16_t(ctx->d[5]));
    if (rd8(board, rec + WINGS_FOLDED) != 0) return wing_folded(board, ctx, g);
    return wing_unfolded(board, ctx, g);
  }
  if (rd8(board, rec + BEAM_ON) != 0) return beam(board, ctx);
  if (int16_t(rd16(board, rec + g.opening_counter)) >= int16_t(OPENING_FRAMES_COUNT)) {
    wr8(board, rec + BEAM_ON, 255);
    return rts(ctx);
  }
  return wing_opening(board, ctx, g);
}
