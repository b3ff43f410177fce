// Particles moved: none, one, all of them or any number between.
#include "tests/game/twins/particle_cases.h"

TWIN_CASES(0A670A, 200) {
  uint32_t a2 = presentation::locals(c, rng);
  presentation::particles(c, rng);
  uint16_t n = uint16_t(rng.one_in(4) ? rng.pick({0u, 1u, uint32_t(PARTICLE_COUNT)}) : rng.below(PARTICLE_COUNT + 1));
  c.ram16(a2 + LIVE_PARTICLES, n);
}
