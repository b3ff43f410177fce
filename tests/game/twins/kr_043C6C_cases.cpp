// The hold on the plane: its count about running out (then both side
// parts start their slide-out, lost or not, and the wait for it runs, a
// part already slid out going on to the last hold), the parts settled or
// sliding, braking or moving on.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043C6C, 250) {
  const uint16_t t = timer(rng);
  // The slide-out starts when the count runs out: the parts then run it.
  const bool slide = runs_out(t) || rng.one_in(2);
  Body b = body(c, rng, slide ? ANYWHERE : OFF_PLANE);
  sides(c, rng, b, slide ? BOTH_SIDES : NO_SIDE);
  if (slide) sliding(c, rng, b.rec);
  static constexpr uint32_t MODES[] = {BOSS_BRAKE, BOSS_CONSTANT};
  movement(c, rng, b.rec, MODES);
  static constexpr uint16_t STATUSES[] = {0, 1, 2, 3, 0xFFFF};
  for (uint32_t s : {SIDE_LEFT, SIDE_RIGHT}) c.ram16(b.rec + s, rng.pick(STATUSES));
  c.ram16(b.rec + BS_TIMER, t);
}
