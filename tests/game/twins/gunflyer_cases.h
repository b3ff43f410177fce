// Cases of the gun flyer's routines: its record in the enemy pool, its
// motion, its aim at a player, and the tables its routines read.
#pragma once

#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/gunflyer.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/twin.h"

namespace gunflyer_cases {

// The flyer's record: any of the enemy pool's, in a4.
inline uint32_t record(TwinCase &c, TwinRng &rng) {
  c.a[4] = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  return c.a[4];
}

// A velocity or speed word: still, slow either way, the edges of the word,
// or any.
inline uint32_t velocity(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x00007FFF, 0xFFFF8000};
  switch (rng.below(4)) {
    case 0: return rng.pick(EDGES);
    case 1: return rng.next();
    default: return uint32_t(rng.range(-0x1000, 0x1000));
  }
}

// The sine table, the position and velocity of the flyer at a4, its speed
// and its heading.
inline void motion(TwinCase &c, TwinRng &rng) {
  trig::table(c, rng);
  uint32_t at = c.a[4];
  c.ram32(at + GF_POS_X, rng.next());
  c.ram32(at + GF_POS_Y, rng.next());
  c.ram32(at + GF_VEL_X, velocity(rng));
  c.ram32(at + GF_VEL_Y, velocity(rng));
  c.ram32(at + GF_SPEED, velocity(rng));
  c.ram16(at + GF_HEADING, uint16_t(rng.next()));
}

// The flyer's target, player 1 or 2, at a distance that the direction and
// distance routines take in every size class (with their tables), from the
// flyer's position.
inline void target(TwinCase &c, TwinRng &rng) {
  uint32_t at = c.a[4], player = rng.one_in(2) ? PLAYER_1 : PLAYER_2;
  TwinCase points{};  // the two points, as the direction routines' cases make them
  for (int i = 0; i < 4; i++) points.d[i] = rng.next();
  direction_case(points, rng, PointForm::longs, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804});
  c.rom.insert(c.rom.end(), points.rom.begin(), points.rom.end());
  c.ram32(at + GF_TARGET, player);
  c.ram32(at + GF_POS_X, points.d[0]);
  c.ram32(at + GF_POS_Y, points.d[1]);
  c.ram32(player + PLAYER_POS_X, points.d[2]);
  c.ram32(player + PLAYER_POS_Y, points.d[3]);
}

// The gun's aim: its clock mostly just before a new direction, the turret at,
// near or anywhere from the direction it turns to.
inline void aim(TwinCase &c, TwinRng &rng) {
  uint32_t at = c.a[4];
  c.ram16(at + GF_AIM_CLOCK, uint16_t(rng.one_in(3) ? rng.next() : (rng.next() & ~7u) | (rng.one_in(2) ? 7 : 0)));
  uint8_t dir = uint8_t(rng.next());
  c.ram8(at + GF_AIM_DIR, dir);
  uint16_t angle = uint16_t(dir << 8 | 0x80);
  switch (rng.below(3)) {
    case 0: angle = uint16_t(angle + rng.range(-0x300, 0x300)); break;
    case 1: angle = uint16_t(rng.next()); break;
    default: break;
  }
  c.ram16(at + GF_GUN_ANGLE, angle);
}

}  // namespace gunflyer_cases
