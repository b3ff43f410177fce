// Case helpers of the arm-carrying enemy's twins: its record in a4 and the
// word values its counters meet at their edges.
#pragma once

#include <cstdint>

#include "tests/game/twins/arm_enemy.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/trig.h"
#include "tests/game/twins/twin.h"

namespace arm_enemy {

inline uint32_t record(TwinCase &c, TwinRng &rng) { return pools::record_in_a4(c, rng, pools::HUGE_POOL); }

// A word from the list now and then, else any.
template <size_t N>
inline uint16_t word_or(TwinRng &rng, const uint16_t (&edges)[N]) {
  return rng.one_in(3) ? uint16_t(rng.next()) : rng.pick(edges);
}

// A delay word of a ROM table: small ones mostly, 0 and the sign edge.
inline uint16_t delay(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 1, 2, 8, 30, 0x7FFF, 0x8000, 0xFFFF};
  return rng.one_in(2) ? rng.pick(EDGES) : uint16_t(rng.below(200));
}

}  // namespace arm_enemy
