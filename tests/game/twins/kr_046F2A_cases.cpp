// The right shoulder's burst in flight: the timer running out or not, the
// count at its last shots (both muzzles), wrecked or not, every spread of
// the random byte, the shoulder hit short of its wreck.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046F2A, 300) {
  shoulder_cases::Options o;
  o.wreck = false;
  o.destroy = false;
  o.quiet = false;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, true, o);
  shoulder_cases::bullets(c, rng, 0xFFFF);
  shoulder_cases::firing(c, rng, sc, 6);
}
