// Service steps of the large multi-part enemies: the gun turret kept in a
// sub-record of its owner, and the animated part drawn around the owner.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_animation.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::large_parts {

// Turret sub-record (A3).
inline constexpr uint32_t SUB_STATE = 0, TURRET_X = 8, TURRET_Y = 10, TIMER = 12, DISTANCE = 14;
inline constexpr uint32_t BARREL = 16, TARGET_ANGLE = 18, SHOWN = 19, PREVIOUS_SHOWN = 20, HOLD = 21;
inline constexpr uint32_t WAITING = 0x051FC2, ACTIVE = 0x051FEA, RELOADING = 0x0520E2;
inline constexpr uint32_t OWNER_PAUSE = 99;
inline constexpr uint16_t REACH = 128, TURN_STEP = 704;
inline constexpr uint16_t RELOAD = 56, CHECK = 28;
inline constexpr uint16_t AIM_WINDOW = 32, AIM_HALF = 16;
inline constexpr uint16_t NEAR_RANGE = 72, FAR_RANGE = 128, FAR_FROM = 168, FAR_SPAN = 48;
inline constexpr uint16_t SHOT_LINES = 160;

inline uint16_t level(q7mem_t *m) { return rd16(m, DIFFICULTY_LEVEL); }

// The waiting state: D0 := level + 128; whether the turret may start, its
// y word having come within reach.
inline bool may_start(q7mem_t *m, tvn_ctx_t *c) {
  const uint16_t reach = uint16_t(level(m) + REACH);
  c->d[0] = reach;
  return !(int16_t(reach) < int16_t(rd16(m, c->a[3] + TURRET_Y)));
}

// The animation step of the record at A3 for the emitters the parts name:
// modes 0 to 4, and the emitter continued as the caller's tail.
inline int step_any_emitter(q7mem_t *m, tvn_ctx_t *c) {
  if (!animation::prepare_step(m, c)) return -1;
  switch (c->a[3]) {
    case 0x029BD8: return Kr_029BD8(m, c);
    case 0x02A04E: return Kr_02A04E(m, c);
    case 0x02D244: return Kr_02D244(m, c);
    case 0x02D284: return Kr_02D284(m, c);
    case 0x02DB44: return Kr_02DB44(m, c);
    case 0x02DE44: return Kr_02DE44(m, c);
    case 0x02DE84: return Kr_02DE84(m, c);
    default: return -1;
  }
}

}  // namespace kr::large_parts

namespace kr::large_parts {

// Particle sub-record (A3), 28 bytes.
inline constexpr uint32_t SCRIPT = 0, DURATION = 4, LEVEL_A = 6, LEVEL_B = 7, STEP_A = 8, STEP_B = 9;
inline constexpr uint32_t SPEED = 12, DRIFT = 16, FIRST = 20, SECOND = 24;
inline constexpr int16_t LEVEL_TOP = 160;
inline constexpr uint32_t GROUND_SCROLL_DY = 0x4056B4;

// A level byte moved by a signed step, kept in 0..160.
inline int16_t clamped_level(uint8_t level, int16_t step) {
  const int16_t s = int16_t(level + step);
  return s < 0 ? 0 : s > LEVEL_TOP ? LEVEL_TOP : s;
}

}  // namespace kr::large_parts
