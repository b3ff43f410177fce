// The third phase's common steps: the tick that ends every state's frame
// (the phase's frame count, the side-part watch, the state tail), the
// bullet fire of the shot attacks, and what the states share of the
// selector and the chase.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_dispatch.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/boss_states/kr_boss_late_parts.h"
#include "game/boss_states/kr_boss_state_tail.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_bullet_firing.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::states::phase3 {

using namespace kr::object;

inline constexpr uint32_t SIDE_LOSS_STATES = 0x044326;  // 3 longs: left, right, both side parts
inline constexpr uint32_t LOSS_RETURN = 0x04430C;
inline constexpr uint8_t SIDE_BITS = 0xC0;

// State routines the third phase hands over to.
inline constexpr uint32_t SELECTOR = 0x043DBE, CHASE = 0x043D20, CHASE_START = 0x043D12;
inline constexpr uint32_t BEAM_HOLD = 0x043E0C, SECOND_PAUSE = 0x0440EC, SECOND_BEAM = 0x04410A;
inline constexpr uint32_t PAIRS = 0x043E6A, OFF_SCREEN_WAIT = 0x043F66, BURST_STATE = 0x043FAC;
inline constexpr uint32_t BURST_PAUSE = 0x04406E, CHARGE = 0x0441D2, HOLD = 0x044228;

inline constexpr uint32_t SHOT_ANGLES = 120;  // two angle bytes; the bursts' aim in the first

inline constexpr int16_t ON_SCREEN = 111;  // screen_x within -111..111
inline constexpr int16_t OFF_SCREEN_FRAMES = 8;

inline int16_t screen_x(q7mem_t *m, const tvn_ctx_t *c) { return int16_t(rd16(m, c->a[4] + SCREEN_X)); }
inline bool on_screen(q7mem_t *m, const tvn_ctx_t *c) {
  const int16_t x = screen_x(m, c);
  return x >= -ON_SCREEN && x <= ON_SCREEN;
}
inline uint16_t difficulty(q7mem_t *m) { return rd16(m, DIFFICULTY_LEVEL); }

// state_timer -= 1; the new value.
inline int16_t count(q7mem_t *m, const tvn_ctx_t *c) {
  const uint32_t at = c->a[4] + STATE_TIMER;
  const uint16_t t = uint16_t(rd16(m, at) - 1);
  wr16(m, at, t);
  return int16_t(t);
}

inline bool side_part_lost(q7mem_t *m, const tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  return int16_t(rd16(m, rec + RIGHT_SIDE + PART_HP)) < 0 || int16_t(rd16(m, rec + LEFT_SIDE + PART_HP)) < 0;
}

// The tick (0x044304): the phase's frames counted, a side part lost since
// the last frame sends the body to its reaction state from the next frame,
// then the state tail with the copy's coverage.
template <class Modes, dispatch::part_runner Run>
inline int tick(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + PHASE_FRAMES, uint16_t(rd16(m, rec + PHASE_FRAMES) + 1));
  KR_TRY(call(m, c, LOSS_RETURN, Kr_0444DE));
  w(c->d[0]) = uint16_t(c->d[0] & SIDE_BITS);
  if (uint16_t(c->d[0])) {
    w(c->d[0]) = uint16_t((uint16_t(c->d[0]) >> 6) - 1);
    c->a[0] = SIDE_LOSS_STATES;
    wr32(m, rec + STATE_ROUTINE, rd32(m, SIDE_LOSS_STATES + 4 * uint16_t(c->d[0])));
  }
  return tail<Modes, Run>(m, c);
}

// The first phase's parts attached and the side parts, as the chase and
// the hold meet them.
inline int attached_parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x045944: return Kr_045944(m, c);
    case 0x0464F4: return late::right_gun_attached(m, c);
    case 0x046134: return Kr_046134(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x046B56: return late::left_shoulder_unrequested(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x047140: return late::right_shoulder_unrequested(m, c);
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::sKr_047A70(m, c);
    case 0x047C96: return sides::sKr_047C96(m, c);
    default: return -1;
  }
}

// One shot of the attacks: kind 0x70001 from the body, D0/D1/D5.b set by
// the caller.
inline constexpr uint32_t BULLET_KIND = 0x70001;
inline int fire(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  c->d[4] = BULLET_KIND;
  c->a[0] = c->a[4] + POS_X;
  return call(m, c, ret, firing::sKr_03C830<firing::fire_leaves::velocity>);
}

// The end of a chase or of the second phase: brake, the velocity cut by a
// quarter, the selector's wait of 40 - difficulty_level frames.
inline void to_selector(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr32(m, rec + STATE_ROUTINE, SELECTOR);
  wr32(m, rec + MOVEMENT_MODE, MODE_BRAKE);
  c->d[0] = uint32_t(int32_t(rd32(m, rec + VEL_X)) >> 2);
  wr32(m, rec + VEL_X, rd32(m, rec + VEL_X) - c->d[0]);
  c->d[1] = uint32_t(int32_t(rd32(m, rec + VEL_Y)) >> 2);
  wr32(m, rec + VEL_Y, rd32(m, rec + VEL_Y) - c->d[1]);
  w(c->d[0]) = uint16_t(40 - difficulty(m));
  wr16(m, rec + STATE_TIMER, uint16_t(c->d[0]));
}

// The chase's test: |target x - pos_x| with the target's x left in D2.
inline constexpr int32_t CHASE_NEAR = 1536;
inline bool chase_near(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[2] = rd32(m, rd32(m, rec + TARGET_RECORD) + POS_X);
  const int32_t dx = int32_t(c->d[2] - rd32(m, rec + POS_X));
  c->d[0] = dx < 0 ? uint32_t(0) - uint32_t(dx) : uint32_t(dx);
  return int32_t(c->d[0]) <= CHASE_NEAR;
}

// The chase's step: the velocity it heads for, toward the target's x and
// the chosen height, 12 per unit of distance within 320..448; the tick
// follows in the caller.
inline constexpr uint16_t CHASE_SLOWEST = 320, CHASE_FASTEST = 448;
inline int chase_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[3] = rd32(m, rec + TARGET_POINT_Y);
  KR_TRY(call(m, c, 0x043D60, Kr_00A6C2));
  w(c->d[2]) = uint16_t(uint16_t(c->d[1]) * 8);
  uint16_t speed = uint16_t(uint16_t(c->d[1]) * 12);
  if (speed < CHASE_SLOWEST) speed = CHASE_SLOWEST;
  if (speed > CHASE_FASTEST) speed = CHASE_FASTEST;
  w(c->d[1]) = speed;
  KR_TRY(call(m, c, 0x043D84, Kr_04B638));
  wr32(m, rec + TARGET_VELOCITY_X, c->d[0]);
  wr32(m, rec + TARGET_VELOCITY_Y, c->d[1]);
  return 0;
}

// Whether a tail whose only parts are the two settled side bodies and the
// beam slot will pass over every slot and the movement mode: what a beam
// start settles before its sound request, so that a frame it would give up
// on makes no request. beam_ok: the beam slot's routine after the start is
// carried.
inline bool only_sides_and_beam(q7mem_t *m, const tvn_ctx_t *c, bool beam_ok) {
  const uint32_t rec = c->a[4];
  if (rd32(m, rec + MOVEMENT_MODE) != MODE_BRAKE) return false;
  for (const auto &l : dispatch::LIMBS)
    if (rd16(m, rec + l.slot + PART_STATUS)) return false;
  for (uint32_t piece : WING_PIECES)
    if (rd16(m, rec + piece + PART_STATUS)) return false;
  return beam_ok && rd32(m, rec + LEFT_SIDE + PART_ROUTINE) == 0x047A70 &&
         rd32(m, rec + RIGHT_SIDE + PART_ROUTINE) == 0x047C96;
}

// The copy that the selector and the beam hold carry: the two side bodies,
// the beam's charge and the full beam's switch to its fade.
inline int beam_state_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x047A70: return sides::sKr_047A70(m, c);
    case 0x047C96: return sides::sKr_047C96(m, c);
    case 0x044FE8: return Kr_044FE8(m, c);
    case 0x04508C: return late::beam_fading(m, c);
    default: return -1;
  }
}
using brake_only = carries<MODE_BRAKE>;

}  // namespace kr::boss::states::phase3
