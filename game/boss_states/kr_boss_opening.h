// The boss's opening: the ride in with the ground, the rise to its fighting
// depth, the approach, and the first attack cycle (gun bursts, shoulder
// fans, a pause and a flight toward the target player). The steps that
// several states share, and the narrower copies of the tail they carry.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_record.h"
#include "game/boss_core/kr_boss_shoulders.h"
#include "game/boss_states/kr_boss_phase_monitor.h"
#include "game/boss_states/kr_boss_state_tail.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::states::opening {

using object::HIT_FLASH;
using object::HIT_HALF_H;
using object::HIT_HALF_W;
using object::HIT_POINTS;
using object::LOCK_MASKS;
using object::POS_X;
using object::POS_Y;
using object::POS_Z;
using object::SPRITE_ATTR;
using object::STATE_ROUTINE;

inline constexpr uint32_t CAMERA_Y = 0x40569C, GROUND_SCROLL_DY = 0x4056B4;

// The states' addresses.
inline constexpr uint32_t RIDE_IN = 0x0432A6, SINK = 0x0432DE, WINGS_GO = 0x04331A, CLIMB = 0x04334C, RISE = 0x043368,
                          SETTLE = 0x04341E, APPROACH = 0x04346A, BURSTS_DUE = 0x0434AA, BURSTS_WAIT = 0x0434C4,
                          FANS_DUE = 0x0434FC, FANS_WAIT = 0x043516, PAUSE = 0x043544, FLIGHT = 0x0435AA;

inline constexpr int32_t RIDE_IN_ABOVE = 0x2000;  // y the ride in leaves at
inline constexpr int32_t SINK_DEPTH = 8191;       // how far below its start the body sinks
inline constexpr int32_t CLIMB_ABOVE = 18431;     // y where the rise starts
inline constexpr int32_t FIGHTING_DEPTH = 8192;
inline constexpr uint32_t ARRIVED_WITHIN = 2048;  // of the flight's target point, both axes

// The parts' routines the states hand out.
inline constexpr uint32_t LEFT_GUN_ARMED = 0x045944, RIGHT_GUN_ARMED = 0x046134;
inline constexpr uint32_t LEFT_FAN_A = 0x0469CA, RIGHT_FAN_A = 0x046FB0;

// The lock areas the rise clears, with the return address of each release.
inline constexpr struct {
  uint32_t area, ret;
} PART_LOCKS[] = {{292, 0x433EC}, {364, 0x433F6}, {424, 0x43400}, {472, 0x4340A}, {520, 0x43414}, {568, 0x4341E}};

inline uint16_t difficulty(q7mem_t *m) { return rd16(m, DIFFICULTY_LEVEL); }
inline int32_t at(q7mem_t *m, uint32_t addr) { return int32_t(rd32(m, addr)); }
inline void add32(q7mem_t *m, uint32_t addr, uint32_t v) { wr32(m, addr, rd32(m, addr) + v); }

// state_timer -= 1: whether it ran out.
inline bool run_down(q7mem_t *m, const tvn_ctx_t *c) {
  const uint32_t timer = c->a[4] + STATE_TIMER;
  const int16_t t = int16_t(rd16(m, timer) - 1);
  wr16(m, timer, uint16_t(t));
  return t < 0;
}

// y rides with the ground.
inline void ride(q7mem_t *m, const tvn_ctx_t *c) { add32(m, c->a[4] + POS_Y, rd32(m, GROUND_SCROLL_DY)); }

// ---- Part coverage ---------------------------------------------------------------------------

// Fan A's firing step as the attack states carry it: it counts down and
// ends the fan, and gives up on a frame on which a shot is due.
template <shoulders::side S>
inline int fan_a_counting(q7mem_t *m, tvn_ctx_t *c) {
  using namespace shoulders;
  const uint32_t slot = c->a[4] + S.slot;
  if (int16_t(rd16(m, slot + TIMER) - 1) < 0 && int16_t(rd16(m, slot + COUNT) - 1) >= 0) return -1;
  return fan_step<S, FULL, FAN_A>(m, c);
}

// The part routines of a state's own copy: those Parts carries, a shoulder
// that holds its body routine with the whole body (on the players' plane
// too, where the body's own dispatch gives it up).
template <class Parts>
inline int own_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  if (!Parts::has(routine)) return -1;
  switch (routine) {
    case 0x046B56: return shoulders::sKr_046B56(m, c);
    case 0x047140: return shoulders::sKr_047140(m, c);
    default: return part_routine(m, c, routine);
  }
}

// The part routines of the attack states: an idle shoulder is not carried
// while its heavy-shot request bit is set, and fan A only counts.
template <class Parts>
inline int attack_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  if (!Parts::has(routine)) return -1;
  const uint8_t requests = rd8(m, c->a[4] + ATTACK_REQUESTS);
  switch (routine) {
    case 0x0469CA:
      if (!(requests & 0x04) && (requests & 0x40)) return -1;
      break;
    case 0x046B56:
      if (requests & 0x40) return -1;
      break;
    case 0x046FB0:
      if (!(requests & 0x08) && (requests & 0x80)) return -1;
      break;
    case 0x047140:
      if (requests & 0x80) return -1;
      break;
    case 0x0469F2: return fan_a_counting<shoulders::LEFT>(m, c);
    case 0x046FD8: return fan_a_counting<shoulders::RIGHT>(m, c);
    default: break;
  }
  return own_part<Parts>(m, c, routine);
}

// ---- The tails ------------------------------------------------------------------------------

// A copy whose coverage is the list Parts: every present part tested first.
template <class Modes, class Parts, tail_cover T = tail_cover{}, dispatch::part_runner Run = own_part<Parts>>
inline int state_tail(q7mem_t *m, tvn_ctx_t *c) {
  if (!parts_carried<Parts>(m, c)) return -1;
  return tail<Modes, Run, T>(m, c);
}

// The phase monitor, then the tail.
template <class Modes, class Parts, tail_cover T = tail_cover{}, dispatch::part_runner Run = own_part<Parts>>
inline int monitor_and_tail(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(phase_monitor(m, c));
  return state_tail<Modes, Parts, T, Run>(m, c);
}

using attack_modes = carries<MODE_GLIDE, MODE_APPROACH_8, MODE_BRAKE, MODE_APPROACH_32>;

// The timer states of the bursts and fans.
using attack_parts = carries<0x045944, 0x045CF8, 0x046134, 0x0464F4, 0x0469CA, 0x0469F2, 0x046AE4, 0x046B56, 0x046FB0,
                             0x046FD8, 0x0470CE, 0x047140, 0x0474E8, 0x047764, 0x047A70, 0x047C96, 0x04589A, 0x0458EA,
                             0x045336, 0x0453E0, 0x045498, 0x045542, 0x045632, 0x04569A, 0x04578A, 0x0457F2>;
// The waiting states, which also meet the guns' bursts.
using waiting_parts =
    carries<0x045944, 0x045968, 0x045CF8, 0x046134, 0x046158, 0x0464F4, 0x0469CA, 0x0469F2, 0x046AE4, 0x046B56,
            0x046FB0, 0x046FD8, 0x0470CE, 0x047140, 0x0474E8, 0x047764, 0x047A70, 0x047C96, 0x04589A, 0x0458EA,
            0x045336, 0x0453E0, 0x045498, 0x045542, 0x045632, 0x04569A, 0x04578A, 0x0457F2>;
// The pause: no attack under way, no beam, no wing piece.
using pause_parts =
    carries<0x045CF8, 0x0464F4, 0x046AE4, 0x046B56, 0x0470CE, 0x047140, 0x0474E8, 0x047764, 0x047A70, 0x047C96>;
// The flight.
using flight_parts = carries<0x045CF8, 0x0464F4, 0x046B56, 0x047140, 0x0474E8, 0x047764, 0x047A70, 0x047C96>;

inline int attack_tail(q7mem_t *m, tvn_ctx_t *c) {
  return monitor_and_tail<attack_modes, attack_parts, tail_cover{}, attack_part<attack_parts>>(m, c);
}
inline int waiting_tail(q7mem_t *m, tvn_ctx_t *c) {
  return monitor_and_tail<attack_modes, waiting_parts, tail_cover{}, attack_part<waiting_parts>>(m, c);
}

// ---- Steps that states share ----------------------------------------------------------------

// The fan delay's step (0x0434FC): both shoulders' fan A once it runs out.
inline void fans_due_step(q7mem_t *m, tvn_ctx_t *c) {
  if (!run_down(m, c)) return;
  wr32(m, c->a[4] + STATE_ROUTINE, FANS_WAIT);
  wr8(m, c->a[4] + ATTACK_REQUESTS, FANS_A);
}

// One step of the rise (0x043368) up to the tail: z eases up to the
// fighting depth; there the lasers start to hurt, every lock on the body
// and its parts is let go, and the settle state takes its first step.
inline int rise_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int32_t z = at(m, rec + POS_Z);
  int32_t d = int32_t(uint32_t(z) - uint32_t(FIGHTING_DEPTH)) >> 5;
  if (d < 192) d = 192;
  if (d > 896) d = 896;
  const uint32_t vz = rd32(m, rec + VEL_Z);
  const uint32_t new_vz = vz + uint32_t(int32_t(uint32_t(d) - vz) >> 3);
  wr32(m, rec + VEL_Z, new_vz);
  const int32_t new_z = int32_t(uint32_t(z) - new_vz);
  wr32(m, rec + POS_Z, uint32_t(new_z));
  if (new_z > FIGHTING_DEPTH) return call(m, c, 0x0433B2, Kr_04589A);

  wr32(m, rec + STATE_ROUTINE, SETTLE);
  wr32(m, rec + MOVEMENT_MODE, MODE_GLIDE);
  wr16(m, rec + STATE_TIMER, 12);
  wr32(m, rec + POS_Z, uint32_t(FIGHTING_DEPTH));
  wr32(m, rec + VEL_Z, 0);
  wr8(m, rec + LASERS_HARMLESS, 0);
  c->a[0] = rec + LOCK_MASKS;
  KR_TRY(call(m, c, 0x0433E2, Kr_030884));
  for (const auto &l : PART_LOCKS) {
    c->a[0] = rec + l.area;
    KR_TRY(call(m, c, l.ret, Kr_030884));
  }
  // The settle state's first count cannot run out: 12 becomes 11.
  if (run_down(m, c)) return -1;
  return 0;
}

}  // namespace kr::boss::states::opening
