// Muzzle flash of variant 0, whatever d7 held.
#include "tests/game/twins/enemy_shots_cases.h"

TWIN_CASES(049E7C, 200) {
  enemy_shots::muzzle(c, rng);
  c.d[7] = rng.next();
}
