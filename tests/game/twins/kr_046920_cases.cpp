// A shoulder waiting for its burst: the request set or not, any
// difficulty, the shoulder hit, wrecked or not, on the plane or at depth.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046920, 300) {
  shoulder_cases::Options o;
  o.wreck = true;
  o.destroy = false;
  o.quiet = false;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, false, o);
  shoulder_cases::bullets(c, rng, 0xFFFF);
  shoulder_cases::request(c, rng, sc, SH_BURST_BIT, !rng.one_in(3));
}
