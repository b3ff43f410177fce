// The wait for the slide-out: either side part slid out (status 2) or
// neither, the parts sliding or settled, braking or moving on.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043C8C, 200) {
  const bool slide = rng.one_in(2);
  Body b = body(c, rng, slide ? ANYWHERE : OFF_PLANE);
  sides(c, rng, b, slide ? BOTH_SIDES : NO_SIDE);
  if (slide) sliding(c, rng, b.rec);
  static constexpr uint32_t MODES[] = {BOSS_BRAKE, BOSS_CONSTANT};
  movement(c, rng, b.rec, MODES);
  static constexpr uint16_t STATUSES[] = {0, 1, 2, 3, 0xFFFF, 0x0102};
  for (uint32_t s : {SIDE_LEFT, SIDE_RIGHT}) c.ram16(b.rec + s, rng.pick(STATUSES));
  c.ram16(b.rec + BS_TIMER, timer(rng));
}
