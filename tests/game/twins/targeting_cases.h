// Cases of the nearer-player routines: who plays (upper bits of the byte
// random), two player records (positions, velocities, screen words) around
// the caller's point that are far apart now and then, player 2 as a copy of
// player 1 for a tie, over the direction routines' made-up tables.
#pragma once

#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/players.h"

namespace targeting_cases {

// A coordinate around the caller's: mostly near, now and then far apart.
inline int32_t around(TwinRng &rng, int32_t near, int32_t far) {
  return rng.one_in(5) ? rng.range(-far, far) : rng.range(-near, near);
}

// The players and tables around the caller's point (x, y) in screen units.
// Screen words within +-0x1C00 of it and velocities whose >> 5 lead adds up
// to +-0x800; in the world the same in 24.8 with the eight-frame lead up to
// +-0x1000 screen units. From points within +-0x1800 the differences stay
// below 0x7FC0 screen units, where the far test is a plain 16-bit compare.
inline void players_around(TwinCase &c, TwinRng &rng, int32_t x, int32_t y, bool world) {
  direction_tables(c, rng, {0xA71C, 0xA92E, 0xAB78, 0xADA8});
  const int32_t here[] = {x, y};
  uint32_t pos[2], vel[2];
  const bool tie = rng.one_in(5);
  for (uint32_t p : {PLAYER_1, PLAYER_2}) {
    if (p == PLAYER_1 || !tie)
      for (int axis = 0; axis < 2; axis++) {
        pos[axis] = uint32_t(here[axis] + around(rng, 0x400, 0x1800));
        vel[axis] = uint32_t(world ? around(rng, 0x2000, 0x20000) : around(rng, 0x2000, 0x10000));
      }
    for (int axis = 0; axis < 2; axis++) {
      c.ram32(p + PLAYER_POS_X + 4 * axis, pos[axis] * 256 + (tie ? 0 : rng.below(256)));
      c.ram32(p + PLAYER_VEL_X + 4 * axis, vel[axis]);
      c.ram16(p + PLAYER_SCREEN_X + 2 * axis, uint16_t(pos[axis]));
    }
  }
  c.ram8(PLAYERS_IN_PLAY, uint8_t((rng.next() & 0xFC) | rng.below(4)));
}

// One call: the caller's point in d0/d1 (screen words under random upper
// bits, or 24.8 longs), d4/d5 random.
inline void nearest_case(TwinCase &c, TwinRng &rng, bool world) {
  int32_t here[2];
  for (int axis = 0; axis < 2; axis++) {
    here[axis] = around(rng, 0x400, 0x1800);
    c.d[axis] = world ? uint32_t(here[axis]) << 8 | rng.below(256)
                      : (rng.next() & 0xFFFF0000) | (uint32_t(here[axis]) & 0xFFFF);
  }
  players_around(c, rng, here[0], here[1], world);
  c.d[4] = rng.next();
  c.d[5] = rng.next();
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace targeting_cases
