// What the boss's attack states between the gun launch and the second phase
// share: the sweep step that steers the body from side to side, the set-ups
// that start a sweep, fan B or a heavy-shot charge, the charge's frame, the
// end of an attack, and the pieces of their state tails' copies (each state
// file picks the parts it carries).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "game/boss_core/kr_boss_arms.h"
#include "game/boss_core/kr_boss_body.h"
#include "game/boss_core/kr_boss_dispatch.h"
#include "game/boss_core/kr_boss_guns.h"
#include "game/boss_core/kr_boss_parts.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/boss_core/kr_boss_shoulders.h"
#include "game/boss_core/kr_boss_sides.h"
#include "game/boss_states/kr_boss_phase_monitor.h"
#include "game/boss_states/kr_boss_state_tail.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::states {

// ---- The states ------------------------------------------------------------------------

inline constexpr uint32_t STATE_LAUNCH = 0x043604, STATE_SWEEP = 0x0436A4, STATE_BURSTS = 0x0436BE,
                          STATE_SHORT_SWEEP = 0x0436DC, STATE_CHARGE = 0x043770, STATE_VOLLEYS = 0x0437D4,
                          STATE_VOLLEY_PAUSE = 0x0437FE, STATE_FAN_B = 0x043838, STATE_FANS = 0x04384E,
                          STATE_FAN_PAUSE = 0x043872, STATE_GUNS_RETURN = 0x043936, STATE_GUNS_BACK = 0x043962,
                          STATE_KICK = 0x043B1C;

// Part routines the states hand out.
inline constexpr uint32_t LEFT_GUN_LAUNCH = 0x0459EE, RIGHT_GUN_LAUNCH = 0x0461DE;
inline constexpr uint32_t LEFT_GUN_RETURN = 0x045B60, RIGHT_GUN_RETURN = 0x046356;
inline constexpr uint32_t LEFT_BURST_READY = 0x046920, RIGHT_BURST_READY = 0x046F06;
inline constexpr uint32_t LEFT_FAN_B = 0x046A5A, RIGHT_FAN_B = 0x047042;
inline constexpr uint32_t LEFT_HEAVY_SHOT = 0x046AE4, RIGHT_HEAVY_SHOT = 0x0470CE;

// ---- Small steps ---------------------------------------------------------------------------

inline uint16_t difficulty(q7mem_t *m) { return rd16(m, DIFFICULTY_LEVEL); }

// state_timer -= 1: whether it ran out.
inline bool timer_ran_out(q7mem_t *m, const tvn_ctx_t *c) {
  const uint32_t t = c->a[4] + STATE_TIMER;
  const uint16_t v = uint16_t(rd16(m, t) - 1);
  wr16(m, t, v);
  return int16_t(v) < 0;
}

inline void set_timer(q7mem_t *m, const tvn_ctx_t *c, uint16_t v) { wr16(m, c->a[4] + STATE_TIMER, v); }
inline void set_state(q7mem_t *m, const tvn_ctx_t *c, uint32_t s) { wr32(m, c->a[4] + object::STATE_ROUTINE, s); }
inline void set_mode(q7mem_t *m, const tvn_ctx_t *c, uint32_t mode) { wr32(m, c->a[4] + MOVEMENT_MODE, mode); }
inline void set_requests(q7mem_t *m, const tvn_ctx_t *c, uint8_t v) { wr8(m, c->a[4] + ATTACK_REQUESTS, v); }
inline bool requests_pending(q7mem_t *m, const tvn_ctx_t *c) { return rd8(m, c->a[4] + ATTACK_REQUESTS) != 0; }

inline bool alive(q7mem_t *m, const tvn_ctx_t *c, uint32_t slot) {
  return int16_t(rd16(m, c->a[4] + slot + PART_HP)) >= 0;
}
inline bool wrecked(q7mem_t *m, const tvn_ctx_t *c, const shoulders::side &s) {
  return rd8(m, c->a[4] + s.slot + shoulders::WRECKED) != 0;
}

// A routine setter: the slot's part takes the routine while it has hit
// points, as a call with its return address.
inline void hand_out(q7mem_t *m, tvn_ctx_t *c, uint32_t slot, uint32_t routine, uint32_t ret) {
  c->a[0] = routine;
  push32(m, c, ret);
  boss::hand_routine(m, c, slot);
}

// ---- The sweep step (0x04387A) ---------------------------------------------------------------

inline constexpr uint32_t CAMERA_X = 0x405698;  // long: the world x of the screen
inline constexpr uint32_t SWEEP_ARRIVAL = 2048;
inline constexpr int32_t SWEEP_REACH = 7680;  // target x either side of the camera
inline constexpr int32_t SWEEP_HEIGHT = 0x6000;
inline constexpr uint16_t SWEEP_SPEED = 256;
inline constexpr uint32_t DIRECTION_RETURN = 0x0438EE, VELOCITY_RETURN = 0x0438F8;

// Within reach of the target x a new target: the other side, at a height
// that follows the target player. Then target_velocity toward the target.
// WideDepth: the copy subtracts the whole product 256 x difficulty, the
// others only its low word.
template <bool WideDepth>
inline int sweep_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t x = rd32(m, rec + object::POS_X);
  const uint32_t camera = rd32(m, CAMERA_X);
  uint32_t e = rd32(m, rec + TARGET_POINT_X) + camera - x;
  if (int32_t(e) < 0) e = 0 - e;
  if (e <= SWEEP_ARRIVAL) {
    const uint32_t d = difficulty(m);
    const uint32_t depth = WideDepth ? d * 256 : uint16_t(d * 256);
    const uint32_t player_y = rd32(m, rd32(m, rec + TARGET_RECORD) + object::POS_Y);
    const uint32_t y = uint32_t(int16_t(rd16(m, RNG_STATE)) >> 6) + uint32_t(int32_t(player_y) >> 2) - depth +
                       uint32_t(SWEEP_HEIGHT);
    wr32(m, rec + TARGET_POINT_Y, y);
    const uint8_t side = uint8_t(rd8(m, rec + SWEEP_SIDE) + 1);
    wr8(m, rec + SWEEP_SIDE, side);
    wr32(m, rec + TARGET_POINT_X, uint32_t(side & 1 ? -SWEEP_REACH : SWEEP_REACH));
  }
  c->d[0] = x;
  c->d[1] = rd32(m, rec + object::POS_Y);
  c->d[2] = rd32(m, rec + TARGET_POINT_X) + camera;
  c->d[3] = rd32(m, rec + TARGET_POINT_Y);
  KR_TRY(call(m, c, DIRECTION_RETURN, Kr_00AFA4));
  w(c->d[1]) = SWEEP_SPEED;
  KR_TRY(call(m, c, VELOCITY_RETURN, Kr_04B638));
  wr32(m, rec + TARGET_VELOCITY_X, c->d[0]);
  wr32(m, rec + TARGET_VELOCITY_Y, c->d[1]);
  return 0;
}

// ---- The copies of the state tail -------------------------------------------------------------

// The phase monitor, then the tail.
template <class Modes, tail_cover T, dispatch::part_runner Run>
inline int monitor_frame(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(phase_monitor(m, c));
  return tail<Modes, Run, T>(m, c);
}

// The sweep step, the phase monitor, then the tail.
template <bool WideDepth, class Modes, tail_cover T, dispatch::part_runner Run>
inline int sweep_frame(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(sweep_step<WideDepth>(m, c));
  return monitor_frame<Modes, T, Run>(m, c);
}

// The movement modes of the attack states' copies.
using attack_modes = carries<MODE_BRAKE, MODE_APPROACH_8, MODE_APPROACH_32, MODE_GLIDE>;

// ---- Part routines as the copies carry them ---------------------------------------------------

// A shoulder holding its plain body routine: run as its heavy-shot routine
// runs without a request; with its heavy-shot bit set the copy gives up. A
// hit that wrecks or destroys it gives up.
template <shoulders::side S>
inline int plain_shoulder(q7mem_t *m, tvn_ctx_t *c) {
  if (shoulders::requested<S>(m, c, 3)) return -1;
  return shoulders::body<S, shoulders::NO_AWARD>(m, c);
}

// Fan A's step as these copies carry it: they fire no shot, so a frame on
// which one is due gives up; the fan's end hands back the plain body.
template <shoulders::side S>
inline int fan_a_step(q7mem_t *m, tvn_ctx_t *c) {
  using namespace shoulders;
  if (run_down(m, field(S, c, TIMER))) {
    const uint32_t count = field(S, c, COUNT);
    const int16_t left = int16_t(rd16(m, count) - 1);
    wr16(m, count, uint16_t(left));
    if (left >= 0) return -1;
    finish<S>(m, c, FAN_A.attack);
  }
  return plain_shoulder<S>(m, c);
}

// Fan A's wait: on its request the fan starts and its first step runs.
template <shoulders::side S>
inline int fan_a_wait(q7mem_t *m, tvn_ctx_t *c) {
  using namespace shoulders;
  if (!requested<S>(m, c, FAN_A.attack)) return plain_shoulder<S>(m, c);
  wr32(m, field(S, c, PART_ROUTINE), S.fan_a_step);
  wr16(m, field(S, c, COUNT), 5);
  wr16(m, field(S, c, TIMER), uint16_t(fan_reload<FAN_A>(m)));
  return fan_a_step<S>(m, c);
}

// The right gun's body in the copies: with everything, without the released
// flight and the wreck award, or only attached below the players' plane.
inline constexpr unsigned RIGHT_GUN_FULL = guns::ALL_PATHS;
inline constexpr unsigned RIGHT_GUN_ATTACHED = guns::PLANE_PATH | guns::DAMAGE;
inline constexpr unsigned RIGHT_GUN_ALOFT = guns::DAMAGE;

// The parts of the sweep, the charge set-up and the charge: the guns' and
// shoulders' bodies, the heavy-shot routines, the arms attached and the side
// parts below the players' plane; no beam, no wing piece.
inline int aloft_parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x0464F4: return guns::sKr_0464F4<RIGHT_GUN_ALOFT>(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x046B56: return plain_shoulder<shoulders::LEFT>(m, c);
    case 0x047140: return plain_shoulder<shoulders::RIGHT>(m, c);
    case 0x0474E8: return arms::sKr_0474E8(m, c);
    case 0x047764: return arms::sKr_047764(m, c);
    case 0x047A70: return sides::side_body<sides::LEFT, false>(m, c);
    case 0x047C96: return sides::side_body<sides::RIGHT, false>(m, c);
    default: return -1;
  }
}
inline constexpr tail_cover ALOFT_BODY{.body_on_plane = false, .sides_on_plane = false};

// The part routines of the short sweep and of the pause after the heavy
// shots: the guns' bodies and bursts (the right gun attached only, without
// its wreck award), the shoulders' fan A, heavy-shot routines and plain
// bodies, the body's animated sprites in the beam slot and the wing pieces'
// spawn and drift.
inline int fan_a_parts(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x045CF8: return Kr_045CF8(m, c);
    case 0x045944: return Kr_045944(m, c);
    case 0x045968: return Kr_045968(m, c);
    case 0x0464F4: return guns::sKr_0464F4<RIGHT_GUN_ATTACHED>(m, c);
    case 0x046134: return guns::armed<guns::RIGHT, RIGHT_GUN_ATTACHED>(m, c);
    case 0x046158: return guns::burst_step<guns::RIGHT, RIGHT_GUN_ATTACHED>(m, c);
    case 0x0469CA: return fan_a_wait<shoulders::LEFT>(m, c);
    case 0x0469F2: return fan_a_step<shoulders::LEFT>(m, c);
    case 0x046AE4: return Kr_046AE4(m, c);
    case 0x046B56: return plain_shoulder<shoulders::LEFT>(m, c);
    case 0x046FB0: return fan_a_wait<shoulders::RIGHT>(m, c);
    case 0x046FD8: return fan_a_step<shoulders::RIGHT>(m, c);
    case 0x0470CE: return Kr_0470CE(m, c);
    case 0x047140: return plain_shoulder<shoulders::RIGHT>(m, c);
    case 0x04589A:
    case 0x0458EA:
    case 0x045336:
    case 0x0453E0:
    case 0x045498:
    case 0x045542:
    case 0x045632:
    case 0x04569A:
    case 0x04578A:
    case 0x0457F2: return part_routine(m, c, routine);
    default: return -1;
  }
}

// ---- Set-ups -----------------------------------------------------------------------------------

// The sweep set-up (approach 1/32, the shoulders' burst-ready routines, the
// sweep's time); the sweep state's step follows in the caller.
inline void sweep_set_up(q7mem_t *m, tvn_ctx_t *c) {
  set_state(m, c, STATE_SWEEP);
  set_mode(m, c, MODE_APPROACH_32);
  hand_out(m, c, LEFT_SHOULDER, LEFT_BURST_READY, 0x04368C);
  hand_out(m, c, RIGHT_SHOULDER, RIGHT_BURST_READY, 0x043694);
  set_timer(m, c, uint16_t(32 - (difficulty(m) >> 1)));
}

// The sweep state's step: at the end of its time the shoulders' bursts are
// requested; the sweep frame follows in the caller.
inline void sweep_timer_step(q7mem_t *m, tvn_ctx_t *c) {
  if (!timer_ran_out(m, c)) return;
  set_state(m, c, STATE_BURSTS);
  set_requests(m, c, BURSTS);
}

// The fan B set-up (brake, the shoulders' fan B routines, its wait); the fan
// B state's step follows in the caller.
inline void fan_b_set_up(q7mem_t *m, tvn_ctx_t *c) {
  set_state(m, c, STATE_FAN_B);
  set_mode(m, c, MODE_BRAKE);
  hand_out(m, c, LEFT_SHOULDER, LEFT_FAN_B, 0x043820);
  hand_out(m, c, RIGHT_SHOULDER, RIGHT_FAN_B, 0x043828);
  set_timer(m, c, uint16_t(24 - (difficulty(m) >> 2)));
}

// Both shoulders wrecked: the attack choice picks fan B over a sweep.
inline bool both_shoulders_wrecked(q7mem_t *m, const tvn_ctx_t *c) {
  return wrecked(m, c, shoulders::LEFT) && wrecked(m, c, shoulders::RIGHT);
}

// The guns return after the third attack while both live.
inline bool guns_return_due(q7mem_t *m, const tvn_ctx_t *c) {
  const uint32_t at = c->a[4] + ATTACK_CYCLE;
  const uint16_t n = uint16_t(rd16(m, at) + 1);
  wr16(m, at, n);
  return alive(m, c, LEFT_GUN) && alive(m, c, RIGHT_GUN) && n > 2;
}

inline void guns_return_set_up(q7mem_t *m, tvn_ctx_t *c) {
  set_state(m, c, STATE_GUNS_RETURN);
  set_mode(m, c, MODE_GLIDE);
  set_timer(m, c, 24);
}

// The short sweep's step: at the end of its time the side test picks the
// heavy shots (the player off to one side) or fan B. FanB: the copy carries
// the fan B branch; without it that branch gives up.
inline constexpr int32_t SIDE_NEAR = 7168, SIDE_FAR = 26112;

template <bool WideDepth, bool FanB, tail_cover T, dispatch::part_runner Run>
inline int short_sweep_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (!timer_ran_out(m, c)) return sweep_frame<WideDepth, attack_modes, T, Run>(m, c);
  const int32_t dx = int32_t(rd32(m, rd32(m, rec + TARGET_RECORD) + object::POS_X) - rd32(m, rec + object::POS_X));
  if ((dx >= -SIDE_FAR && dx <= -SIDE_NEAR) || (dx >= SIDE_NEAR && dx <= SIDE_FAR)) {
    // One or two volleys still to come after the first.
    wr16(m, rec + VOLLEY_COUNT, uint16_t((rd16(m, RNG_STATE) & 1) + 2));
    wr16(m, rec + VOLLEY_COUNT, uint16_t(rd16(m, rec + VOLLEY_COUNT) - 1));
    set_state(m, c, STATE_CHARGE);
    set_mode(m, c, MODE_BRAKE);
    return Kr_04373E(m, c);
  }
  if constexpr (!FanB) {
    return -1;
  } else {
    fan_b_set_up(m, c);
    return Kr_043838(m, c);
  }
}

// ---- The heavy-shot charge -------------------------------------------------------------------

inline constexpr int32_t MUZZLE_DY = -0x4800;
inline constexpr uint32_t FLASH_ENTRY = 2;

// The charge set-up: the shoulders' heavy-shot routines, the charge time and
// both flash records started from it; the charge's step follows in the caller.
inline void charge_set_up(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  hand_out(m, c, LEFT_SHOULDER, LEFT_HEAVY_SHOT, 0x043746);
  hand_out(m, c, RIGHT_SHOULDER, RIGHT_HEAVY_SHOT, 0x04374E);
  w(c->d[0]) = uint16_t(32 - difficulty(m));
  set_timer(m, c, uint16_t(c->d[0]));
  for (const auto &r : {std::pair<uint32_t, uint32_t>{0, 0x043766}, {4, 0x043770}}) {
    c->a[3] = rec + CHARGE_FLASH_RECORDS + r.first;
    push32(m, c, r.second);
    wr8(m, c->a[3], 0);
    wr8(m, c->a[3] + 1, uint8_t(c->d[0]));
    wr16(m, c->a[3] + 2, 0);
    c->a[7] += 4;
  }
}

// The charge's step: the heavy shots requested at the end of its time, else
// the flash at the muzzle of each shoulder still whole; the sweep frame
// follows in the caller.
inline int charge_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (timer_ran_out(m, c)) {
    set_state(m, c, STATE_VOLLEYS);
    set_requests(m, c, HEAVY_SHOTS);
    return 0;
  }
  const struct {
    const shoulders::side &s;
    uint32_t ret;
  } flashes[] = {{shoulders::LEFT, 0x043798}, {shoulders::RIGHT, 0x0437BE}};
  for (const auto &f : flashes) {
    if (!alive(m, c, f.s.slot) || wrecked(m, c, f.s)) continue;
    c->d[0] = rd32(m, rec + f.s.slot + shoulders::POSITION);
    c->d[1] = rd32(m, rec + f.s.slot + shoulders::POSITION + 4) + uint32_t(MUZZLE_DY);
    c->d[7] = FLASH_ENTRY;
    c->a[3] = rec + CHARGE_FLASH_RECORDS + 4 * f.s.index;
    KR_TRY(call(m, c, f.ret, Kr_049E88));
  }
  return 0;
}

}  // namespace kr::boss::states
