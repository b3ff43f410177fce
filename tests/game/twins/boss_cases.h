// Cases of the boss's core: its record in the huge pool, velocities at the
// brake's worked figures (71, 72, -65, 64 beside 0 and 200) and anywhere,
// target velocities, part hit points on both sides of 0.
#pragma once

#include "tests/game/twins/boss.h"
#include "tests/game/twins/twin.h"

namespace boss_cases {

// The boss record in a4.
inline uint32_t record(TwinCase &c, TwinRng &rng) {
  uint32_t rec = HUGE_FIRST + HUGE_SIZE * rng.below(HUGE_RECORDS);
  c.a[4] = rec;
  return rec;
}

// A velocity long: a worked figure, small, or any.
inline uint32_t velocity(TwinRng &rng) {
  static constexpr int32_t FIGURES[] = {0, 71, 72, -65, 64, 200, -64, -72, 63, -71};
  switch (rng.below(3)) {
    case 0: return uint32_t(rng.pick(FIGURES));
    case 1: return rng.next();
    default: return uint32_t(rng.range(-0x4000, 0x4000));
  }
}

// A movement mode's call: position, velocity and target velocity.
inline void motion(TwinCase &c, TwinRng &rng) {
  uint32_t rec = record(c, rng);
  for (uint32_t off : {OBJ_POS_X, OBJ_POS_Y}) c.ram32(rec + off, rng.next());
  for (uint32_t off : {OBJ_VEL_X, OBJ_VEL_Y, BOSS_TARGET_VX, BOSS_TARGET_VY}) c.ram32(rec + off, velocity(rng));
  c.ram32(rec + BOSS_MOVEMENT, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace boss_cases
