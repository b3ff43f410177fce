// A shoulder's fan B in flight: the timer running out or not, each of the
// five counts and the last, any difficulty, the shoulder hit, wrecked or
// not.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046A82, 300) {
  shoulder_cases::Options o;
  o.wreck = false;
  o.destroy = false;
  o.quiet = false;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, false, o);
  shoulder_cases::bullets(c, rng, 0xFFFF);
  shoulder_cases::firing(c, rng, sc, 5);
}
