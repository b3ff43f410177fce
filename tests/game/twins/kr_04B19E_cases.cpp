// The ground turret waiting: screen y just below difficulty + 112, far
// below it and negative (taken unsigned: still waiting); lasers on it.
#include "tests/game/twins/ground_enemy_cases.h"

TWIN_CASES(04B19E, 300) {
  using namespace ground_enemy_cases;
  uint32_t rec;
  auto layer = object(c, rng, rec);
  turret(c, rng, rec, layer);
  lasers(c, rng, rec, rng.one_in(2), false);
  uint16_t d = uint16_t(rng.below(40));
  c.ram16(GE_DIFFICULTY, d);
  int32_t y = rng.one_in(3) ? d + 113 : rng.one_in(2) ? rng.range(-0x8000, -1) : rng.range(d + 113, 0x7FFF);
  c.ram16(rec + OBJ_SCREEN_Y, uint16_t(y));
}
