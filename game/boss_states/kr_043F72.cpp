// The aimed bursts: three bullets fanned around the direction of the target
// player, a burst at each interval; the first frame of the attack runs
// here, the later ones in the interpreter.
#include "game/boss_states/kr_boss_phase_three.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;
using namespace kr::boss::states::phase3;

constexpr uint32_t MUZZLE_ABOVE = 5376;
constexpr uint32_t SIDE_SHOT_X = 3072;
constexpr uint8_t SIDE_ANGLE = 18, ODD_EXTRA = 4;
constexpr uint16_t AFTER_BURST_FRAMES = 6;

// Only a body below the players' plane is carried, with its first-phase
// parts attached.
int burst_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x0464F4: return late::right_gun_below(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x0474E8: return kr::arms::sKr_0474E8(m, c);
    case 0x047764: return kr::arms::sKr_047764(m, c);
    case 0x047A70: return late::side_below<kr::sides::LEFT>(m, c);
    case 0x047C96: return late::side_below<kr::sides::RIGHT>(m, c);
    default: return -1;
  }
}

int burst_tick(q7mem_t *m, tvn_ctx_t *c) {
  if (rd32(m, c->a[4] + POS_Z) == 0) return -1;
  return tick<brake_only, burst_part>(m, c);
}

// One burst: the aim at the target player from above the body, then the
// aimed shot and one on each side, spread wider on odd bursts.
int burst(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint8_t step = uint8_t(rd8(m, rec + PATTERN_STEP) + 1);
  wr8(m, rec + PATTERN_STEP, step);
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y) - MUZZLE_ABOVE;
  wr32(m, rec + TARGET_POINT_X, c->d[0]);
  wr32(m, rec + TARGET_POINT_Y, c->d[1]);
  const uint32_t target = rd32(m, rec + TARGET_RECORD);
  c->d[2] = rd32(m, target + POS_X);
  c->d[3] = rd32(m, target + POS_Y);
  KR_TRY(kr::call(m, c, 0x043FEA, Kr_00AFA4));
  wr8(m, rec + SHOT_ANGLES, uint8_t(c->d[0]));
  wr32(m, rec + STATE_ROUTINE, BURST_PAUSE);
  wr16(m, rec + STATE_TIMER, AFTER_BURST_FRAMES);

  const uint8_t extra = step & 1 ? ODD_EXTRA : 0;
  kr::b(c->d[5]) = rd8(m, rec + SHOT_ANGLES);
  c->d[0] = rd32(m, rec + TARGET_POINT_X);
  c->d[1] = rd32(m, rec + TARGET_POINT_Y);
  KR_TRY(fire(m, c, 0x044016));
  // The side shots keep D1 as the aimed shot left it.
  c->d[0] = rd32(m, rec + TARGET_POINT_X) - SIDE_SHOT_X;
  kr::b(c->d[5]) = uint8_t(c->d[5] - SIDE_ANGLE - extra);
  KR_TRY(fire(m, c, 0x044040));
  c->d[0] = rd32(m, rec + TARGET_POINT_X) + SIDE_SHOT_X;
  kr::b(c->d[5]) = uint8_t(c->d[5] + 2 * SIDE_ANGLE + 2 * extra);
  return fire(m, c, 0x04406A);
}

}  // namespace

int Kr_043F72(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t level = difficulty(board);
  kr::w(ctx->d[0]) = uint16_t((uint16_t(level + 2) >> 3) + 2);
  wr16(board, rec + VOLLEY_COUNT, uint16_t(ctx->d[0]));
  wr8(board, rec + PATTERN_STEP, 0xFF);
  wr32(board, rec + STATE_ROUTINE, BURST_STATE);

  const int16_t left = int16_t(rd16(board, rec + VOLLEY_COUNT) - 1);
  wr16(board, rec + VOLLEY_COUNT, uint16_t(left));
  if (left < 0) return -1;
  kr::w(ctx->d[1]) = uint16_t(level >> 2);
  kr::w(ctx->d[0]) = uint16_t(20 - (level >> 1) - (level >> 2));
  wr16(board, rec + STATE_TIMER, uint16_t(ctx->d[0]));

  if (!on_screen(board, ctx)) {
    wr32(board, rec + STATE_ROUTINE, OFF_SCREEN_WAIT);
    wr8(board, rec + BEAM_FLAG, 0);
    wr16(board, rec + STATE_TIMER, OFF_SCREEN_FRAMES - 1);
  } else if (count(board, ctx) < 0) {
    KR_TRY(burst(board, ctx));
  }
  return burst_tick(board, ctx);
}
