// The hold after the re-arm: its count about running out (then the sprite
// hold's first frame with the two animated sprites), gliding or braking,
// below the plane, the side parts drawn.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043BDC, 200) {
  Body b = body(c, rng, OFF_PLANE);
  sides(c, rng, b, true);
  static constexpr uint32_t MODES[] = {BOSS_GLIDE, BOSS_BRAKE};
  movement(c, rng, b.rec, MODES);
  c.ram16(b.rec + BS_TIMER, timer(rng));
  animated(c, rng, b.rec);
}
