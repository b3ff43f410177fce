// Cases of the homing enemy: its record in the enemy pool on or near the
// screen among the shots, the flat list and layer 3 of the gun flyer's
// scene, the players it homes on, and its counters at their edges.
#pragma once

#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/gunflyer_cases.h"
#include "tests/game/twins/homing.h"

namespace homing_cases {

// The quadrant tables of the direction, direction-and-distance and
// distance routines.
inline void direction_lookups(TwinCase &c, TwinRng &rng) {
  direction_tables(c, rng, {0xA71C, 0xA92E, 0xAB78, 0xADA8, 0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804});
}

// A player's position from \p from: near, within a few hundred pixels, or
// too far apart for the direction routines (their -1).
inline uint32_t around(TwinRng &rng, uint32_t from, bool far) {
  int32_t reach = far ? rng.range(8300, 20000) * (rng.one_in(2) ? -1 : 1) : rng.range(-300, 300);
  return from + uint32_t(reach * 256 + rng.range(0, 255));
}

// The enemy in a4 at depth 0 or a little deeper, the scene around it, the
// players and the direction tables; slow mostly.
inline gunflyer_cases::Place enemy(TwinCase &c, TwinRng &rng) {
  gunflyer_cases::record(c, rng);
  uint32_t z = rng.one_in(4) ? uint32_t(rng.range(0, 0x20000)) : 0;
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, z, int32_t(z));
  uint32_t a4 = c.a[4];
  direction_lookups(c, rng);
  for (uint32_t p : {PLAYER_1, PLAYER_2}) {
    bool far = rng.one_in(6);
    c.ram32(p + PLAYER_POS_X, around(rng, at.x, far));
    c.ram32(p + PLAYER_POS_Y, around(rng, at.y, far));
  }
  c.ram8(a4 + HM_ITEM, rng.one_in(2) ? 0 : uint8_t(rng.next()));
  c.ram8(a4 + HM_SHOOTS, rng.one_in(2) ? 0 : uint8_t(rng.range(1, 255)));
  c.ram16(a4 + OBJ_WORD_2, uint16_t(rng.next()));
  c.ram32(HM_RNG_HIGH, rng.next());
  for (uint32_t f : {OBJ_VEL_X, OBJ_VEL_Y})
    c.ram32(a4 + f, rng.one_in(8) ? rng.next() : uint32_t(rng.range(-0x800, 0x800)));
  static constexpr uint16_t STEPS[] = {0xFFFF, 0, 1, 2, 3, 4, 0x7FFF, 0x8000};
  c.ram16(a4 + HM_EFFECT_STEP, rng.one_in(2) ? 0xFFFF : rng.pick(STEPS));
  return at;
}

}  // namespace homing_cases
