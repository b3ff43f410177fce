// Diving enemy wait: the timer running or running out into the swing's
// first frame, every draw mode at any depth.
#include "tests/game/twins/dive_cases.h"

TWIN_CASES(05B48A, 300) {
  using namespace dive_cases;
  static constexpr uint8_t VARIANTS[] = {0, 0, 1, 2};
  Dive d = enemy(c, rng, depth(rng, 0, 0x60000), uint16_t(rng.below(4)), rng.pick(VARIANTS));
  static constexpr uint16_t TIMERS[] = {0, 1, 24, 0x8000};
  if (rng.one_in(2)) c.ram16(d.at + DV_TIMER, rng.pick(TIMERS));
}
