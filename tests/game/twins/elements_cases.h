// Cases of the element-table objects: a 768-byte record in the huge pool,
// tables of slots in every mix of free and taken, counters and clocks at
// their edges, trails near the players' point boxes, bolts toward targets
// near and far over made-up step tables.
#pragma once

#include "tests/game/twins/bullets_cases.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/elements.h"
#include "tests/game/twins/pools.h"

namespace elements_cases {

// The record at a4: one of the huge pool's.
inline uint32_t record(TwinCase &c, TwinRng &rng) {
  uint32_t a4 = HUGE_FIRST + HUGE_SIZE * rng.below(HUGE_RECORDS);
  c.a[4] = a4;
  c.sr = uint16_t(0x2700 | rng.below(32));
  return a4;
}

// Which of n slots are taken: none, all, one, the last only, or a mix.
inline bool taken(TwinRng &rng, uint32_t pattern, uint32_t slot, uint32_t n, uint32_t one) {
  switch (pattern) {
    case 0: return false;
    case 1: return true;
    case 2: return slot != one;
    case 3: return slot != n - 1;
    default: return !rng.one_in(pattern == 4 ? 2 : 6);
  }
}

// A 24.8 long near the players' point boxes, or anywhere.
inline int32_t near_boxes(TwinRng &rng, const bullet_cases::Box boxes[2], int axis) {
  const bullet_cases::Box &b = boxes[rng.below(2)];
  return bullet_cases::near(rng, b.b[2 * axis], b.b[2 * axis + 1]);
}

}  // namespace elements_cases
