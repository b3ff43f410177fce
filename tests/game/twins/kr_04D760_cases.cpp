// The hatch animation: every counter edge, opening and closing, stopped or
// running, the counter reaching 24 or going below 0.
#include "tests/game/twins/hatch_cases.h"

TWIN_CASES(04D760, 200) {
  c.a[4] = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  hatch_cases::animation(c, rng, c.a[4]);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
