// The evasion loop's first frame, entered with the counter at 48 or below;
// the fighter rising or falling through the players' plane.
#include "tests/game/twins/fighter_weave_cases.h"

TWIN_CASES(04063C, 300) {
  fighter_cases::weaving(c, rng, 0, 48);
  c.ram8(c.a[4] + SF_ALERT, 0xFF);
}
