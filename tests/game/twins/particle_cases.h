// The particle records: each free (age 255) or live with an age beside
// the free one or any, every other field any value.
#pragma once

#include "tests/game/twins/presentation.h"

namespace presentation {

inline void particles(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t AGES[] = {0, 252, 254, 256, 0x00FF | 0x0100, 0xFFFF};
  uint32_t free_in = 1 + rng.below(4);
  for (uint32_t n = 0; n < PARTICLE_COUNT; n++) {
    uint32_t p = PARTICLES + PARTICLE_SIZE * n;
    for (uint32_t at = 0; at < PARTICLE_SIZE; at += 4) c.ram32(p + at, rng.next());
    uint16_t age = rng.one_in(free_in) ? PARTICLE_FREE : rng.one_in(3) ? rng.pick(AGES) : uint16_t(rng.next());
    c.ram16(p + P_AGE, age);
  }
}

}  // namespace presentation
