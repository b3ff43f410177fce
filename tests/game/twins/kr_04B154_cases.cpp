// The ground turret's start: any direction byte and look, the ground layer
// at any scale, then its first draw and lock-on test.
#include "tests/game/twins/ground_enemy_cases.h"

TWIN_CASES(04B154, 300) {
  using namespace ground_enemy_cases;
  uint32_t rec;
  auto layer = object(c, rng, rec);
  turret(c, rng, rec, layer);
  lasers(c, rng, rec, !rng.one_in(4), true);
}
