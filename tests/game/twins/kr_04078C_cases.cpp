// The evasion drop's first frame, entered with the counter from 49 to 126
// (at 127 it ends, which is the interpreter's), climbing or not.
#include "tests/game/twins/fighter_weave_cases.h"

TWIN_CASES(04078C, 300) {
  fighter_cases::weaving(c, rng, 49, 126);
  uint32_t a4 = c.a[4];
  c.ram8(a4 + SF_ALERT, 0xFF);
  static constexpr int32_t CLIMBS[] = {-1, -128, -129, 0, 1, -0x1000};
  c.ram32(a4 + OBJ_VEL_Z, uint32_t(rng.one_in(2) ? rng.pick(CLIMBS) : rng.range(-0x800, 0x800)));
}
