// Cases of the bay launcher, follower, palette cycler and turret: a
// launcher in the large pool with four bays in any state, ROM tables of
// any words.
#pragma once

#include "tests/game/twins/launcher.h"
#include "tests/game/twins/pools.h"

namespace launcher_cases {

// A bay state word: idle, the states the launcher uses, or any.
inline uint16_t bay_state(TwinRng &rng) {
  static constexpr uint16_t STATES[] = {0, 1, 2, 3, 4, 5, 0x0100, 0x0101, 0xFFFF, 0x8001};
  return rng.one_in(2) ? uint16_t(rng.below(5)) : rng.pick(STATES);
}

// A word that is 0 half of the time, else any non-zero word.
inline uint16_t flag_word(TwinRng &rng) {
  static constexpr uint16_t SET[] = {1, 0x0100, 0x8000, 0xFFFF};
  if (rng.one_in(2)) return 0;
  return rng.one_in(2) ? rng.pick(SET) : uint16_t(1 + rng.below(0xFFFF));
}

// The launcher record in a4.
inline uint32_t launcher(TwinCase &c, TwinRng &rng) { return pools::record_in_a4(c, rng, pools::LARGE_POOL); }

inline uint32_t bay(uint32_t rec, uint32_t i) { return rec + LN_BAYS + LN_BAY_SIZE * i; }

}  // namespace launcher_cases
