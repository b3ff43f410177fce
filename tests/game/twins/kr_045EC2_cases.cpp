// The left gun's wreck award: hit words of either player, both or none,
// scores in play or not, the explosion's records free or full.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(045EC2, 200) {
  guns_cases::award(c, rng, guns_cases::gun(c, rng, false));
  c.d[1] = (c.d[1] & 0xFFFF0000) | guns_cases::damage(rng, 0x3FFF);
}
