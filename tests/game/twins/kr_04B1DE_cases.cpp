// The ground turret aiming: lasers locked or not, its delay about to run
// out or counting, the screen point out of the fire window while the
// decision may run and on its edges otherwise.
#include "tests/game/twins/ground_enemy_cases.h"

TWIN_CASES(04B1DE, 300) {
  using namespace ground_enemy_cases;
  uint32_t rec;
  auto layer = object(c, rng, rec);
  turret(c, rng, rec, layer);
  bool unlocked = !rng.one_in(4);
  lasers(c, rng, rec, unlocked, false);
  uint16_t wait = delay(rng);
  c.ram16(rec + TURRET_DELAY, wait);
  aim(c, rng, rec, unlocked && int16_t(wait) <= 0, -16, 136, -112, 224);
}
