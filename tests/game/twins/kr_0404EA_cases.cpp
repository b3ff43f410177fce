// The fighter leaving: exit speeds of both signs, banking frames from its
// x velocity, with and without the alternative sprites, the volley held;
// it stays on the screen.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(0404EA, 300) {
  fighter_cases::fighter(c, rng, 0, true);
  uint32_t a4 = c.a[4];
  c.ram8(a4 + SF_BANKING, 0xFF);
  fighter_cases::volley_held(c, rng);
}
