// Cases of the entry tables: an enemy record in a4 whose entries are free
// or in use by any non-zero word or byte.
#pragma once

#include "tests/game/twins/entries.h"
#include "tests/game/twins/pools.h"

namespace entries_cases {

inline uint32_t record(TwinCase &c, TwinRng &rng) { return pools::record_in_a4(c, rng, pools::ENEMY_POOL); }

inline uint32_t entry(uint32_t rec, uint32_t i) { return rec + ENTRIES + ENTRY_SIZE * i; }

// Free half of the time, else a word (or byte) in use, 0x0100 and 0x8000
// among them for the word.
inline uint16_t use_word(TwinRng &rng) {
  static constexpr uint16_t BUSY[] = {1, 0x0100, 0x8000, 0xFFFF};
  if (rng.one_in(2)) return 0;
  return rng.one_in(2) ? rng.pick(BUSY) : uint16_t(1 + rng.below(0xFFFF));
}

}  // namespace entries_cases
