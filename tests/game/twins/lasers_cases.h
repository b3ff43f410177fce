// Cases of the lasers locked on an object: masks empty, full or mixed for
// either player, each laser striking for its own player, the other, both
// bits or not at all, and no player targetable now and then.
#pragma once

#include "tests/game/twins/lasers.h"
#include "tests/game/twins/twin.h"

namespace lasers_cases {

inline uint32_t laser(int player, int k) { return (player ? LASERS_2 : LASERS_1) + LASER_BYTES * uint32_t(k); }

inline uint8_t mask(TwinRng &rng) {
  static constexpr uint8_t MASKS[] = {0x00, 0xFF, 0x01, 0x80};
  return rng.one_in(3) ? rng.pick(MASKS) : uint8_t(rng.next());
}

// A lock area of random masks and delays at `area`.
inline void lock_area(TwinCase &c, TwinRng &rng, uint32_t area) {
  c.ram8(area, mask(rng));
  c.ram8(area + 1, uint8_t(rng.next()));
  c.ram8(area + 2, mask(rng));
  c.ram8(area + 3, uint8_t(rng.next()));
}

// Strike words and release bytes of all sixteen lasers; mostly targetable.
inline void strikes(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t STRIKES[] = {0, 0x4000, 0x8000, 0xC000, 0x0001};
  bool none = rng.one_in(4);
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < LASER_COUNT; k++) {
      c.ram16(laser(p, k) + LASER_STRIKE, none || rng.one_in(3) ? 0 : rng.pick(STRIKES));
      c.ram8(laser(p, k) + LASER_RELEASE, uint8_t(rng.one_in(2) ? 0 : rng.next()));
    }
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.one_in(5) ? 0 : rng.one_in(2) ? rng.range(1, 3) : rng.next()));
}

// A lock area somewhere in work RAM away from the laser records, at an
// even address.
inline uint32_t area_at(TwinRng &rng) { return 0x404000 + 2 * rng.below(0x400); }

}  // namespace lasers_cases
