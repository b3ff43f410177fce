// A shoulder waiting for its fan A: the request set or not, difficulty levels
// whose reload lets the first shot wait (or any, where the routine takes
// them), the shoulder hit, wrecked or not.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046FB0, 300) {
  shoulder_cases::Options o;
  o.wreck = true;
  o.destroy = false;
  o.quiet = false;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, true, o);
  shoulder_cases::bullets(c, rng, 48);
  shoulder_cases::request(c, rng, sc, SH_FAN_A_BIT, !rng.one_in(3));
}
