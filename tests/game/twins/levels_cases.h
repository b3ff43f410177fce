// The level fields of a player record as the level routines' cases set
// them.
#pragma once

#include "tests/game/twins/ship.h"
#include "tests/game/twins/sound.h"

namespace levels {

// A laser level 0..3 mostly, now and then one above (written back as 3).
inline uint16_t laser_level(TwinRng &rng) {
  static constexpr uint16_t ABOVE[] = {4, 7, 0x00FF, 0x8000, 0xFFFF};
  return rng.one_in(5) ? rng.pick(ABOVE) : uint16_t(rng.below(4));
}

// Both count tables and the power mode, 3 or another value.
inline void count_tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t i = 0; i < 8; i++) c.rom16(0x026A98 + 2 * i, uint16_t(rng.below(12)));
  c.ram8(PL_POWER_MODE, rng.one_in(3) ? 3 : uint8_t(rng.next()));
}

// A laser power-up of the record at `record`, A4 elsewhere: each level and
// levels above 3, the count growing, staying or shrinking by the tables,
// the sound request's gate closed (an accepted request is the game's).
inline void power_up(TwinCase &c, TwinRng &rng, uint32_t record) {
  count_tables(c, rng);
  c.a[4] = rng.one_in(2) ? (record ^ 0x100) : rng.next() & 0xFFFFFE;
  c.ram16(record + PL_LASER_LEVEL, laser_level(rng));
  c.ram16(record + PL_LASER_COUNT, uint16_t(rng.below(12)));
  c.ram16(record + PL_POWER_FLASH, uint16_t(rng.next()));
  c.ram32(record + PL_HUD_ROUTINE, rng.next());
  sound::gate(c, rng, false);
}

}  // namespace levels
