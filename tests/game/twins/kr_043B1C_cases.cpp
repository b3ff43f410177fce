// The wait before the kick under the first phase's tick: its count about
// running out (then the kick along the target velocity and the glide's
// first count with the tick), gliding or braking at any depth; the tick
// with parts just lost, side parts alone, none, its frame count about the
// phase's end and the hit points about their limits; the arms following
// the body now and then.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043B1C, 250) {
  Body b = body(c, rng, ANYWHERE);
  sides(c, rng, b, BOTH_SIDES);
  static constexpr uint32_t MODES[] = {BOSS_GLIDE, BOSS_BRAKE};
  movement(c, rng, b.rec, MODES);
  c.ram16(b.rec + BS_TIMER, timer(rng));
  for (uint32_t arm : {ARM_LEFT, ARM_RIGHT})
    if (rng.one_in(4)) arm_body(c, rng, b, arm);
  monitor(c, rng, b.rec);
}
