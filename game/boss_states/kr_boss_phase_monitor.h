// The first phase's check after each state's own step (0x043976): a newly
// lost gun, shoulder or arm sends the boss to its reaction state; otherwise
// the phase's frames are counted, and the phase ends at its frame limit or
// once the body is worn down.
#pragma once

#include <cstdint>

#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::states {

inline constexpr uint32_t GUN_LOSS_STATES = 0x0439B4;   // 3 longs: left, right, both guns
inline constexpr uint32_t LIMB_LOSS_STATES = 0x0439C0;  // 3 longs: left, right, both sides' limbs
inline constexpr uint32_t PHASE_END_STATE = 0x043B5C;
inline constexpr uint16_t PHASE_FRAME_LIMIT = 1919;     // the phase ends when the count passes it
inline constexpr int16_t PHASE_END_HP_CAP = 2339, PHASE_END_HP = 2159;
inline constexpr uint32_t MONITOR_LOSS_RETURN = 0x04397A;

// One run; the state tail follows in the caller. Gives up only where the
// part-loss mask does (never).
inline int phase_monitor(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr::object;
  const uint32_t rec = c->a[4];
  KR_TRY(call(m, c, MONITOR_LOSS_RETURN, Kr_0444DE));
  const uint16_t changed = uint16_t(c->d[0]);
  if (changed) {
    w(c->d[2]) = uint16_t(changed >> 4);
    c->a[0] = LIMB_LOSS_STATES;
    w(c->d[1]) = uint16_t(((changed >> 2) | (changed >> 4)) & 3);
    if (uint16_t(c->d[1])) {
      w(c->d[1]) = uint16_t(c->d[1] - 1);
      wr32(m, rec + STATE_ROUTINE, rd32(m, LIMB_LOSS_STATES + 4 * uint16_t(c->d[1])));
      return 0;
    }
    c->a[0] = GUN_LOSS_STATES;
    w(c->d[0]) = uint16_t(changed & 3);
    if (uint16_t(c->d[0])) {
      w(c->d[0]) = uint16_t(c->d[0] - 1);
      wr32(m, rec + STATE_ROUTINE, rd32(m, GUN_LOSS_STATES + 4 * uint16_t(c->d[0])));
    }
    return 0;
  }
  const uint16_t frames = rd16(m, rec + PHASE_FRAMES);
  if (int16_t(frames) < 0) return 0;
  wr16(m, rec + PHASE_FRAMES, uint16_t(frames + 1));
  const int16_t hp = int16_t(rd16(m, rec + HIT_POINTS));
  if (uint16_t(frames + 1) > PHASE_FRAME_LIMIT) {
    if (hp > PHASE_END_HP_CAP) wr16(m, rec + HIT_POINTS, uint16_t(PHASE_END_HP_CAP));
    wr32(m, rec + STATE_ROUTINE, PHASE_END_STATE);
  } else if (hp <= PHASE_END_HP) {
    wr32(m, rec + STATE_ROUTINE, PHASE_END_STATE);
  }
  return 0;
}

}  // namespace kr::boss::states
