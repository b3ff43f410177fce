// The aimed bursts' set-up below the plane: their count and interval at
// every level (from 28 the interval runs out at once and the first burst
// leaves: the aim, even and odd fans, no one in play, bullets cancelled or
// the pool full), on screen or off it (then the off-screen wait).
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043F72, 300) {
  Body b = third_phase(c, rng, OFF_PLANE, SHOOTING_LEVEL_MOST);
  c.ram16(b.rec + BS_SCREEN_X, uint16_t(screen_x(rng, 0x7FFF)));
  // Up to 47 the bullets' speeds are set; 0xFFFF reads the row's first.
  static constexpr uint16_t HIGH[] = {27, 28, 29, 40, 47, 0xFFFF};
  if (rng.one_in(2)) c.ram16(BS_DIFFICULTY, rng.pick(HIGH));
  bullets(c, rng);
  directions(c, rng);
  target_at(c, rng, b, rng.range(-0x8000, 0x8000));
}
