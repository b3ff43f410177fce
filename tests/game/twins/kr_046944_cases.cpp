// The left shoulder's burst in flight, untouched by shots and lasers: the
// timer running out or not, the count at its last shots (both muzzles),
// wrecked or not, every spread of the random byte.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046944, 300) {
  shoulder_cases::Options o;
  o.wreck = false;
  o.destroy = false;
  o.quiet = true;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, false, o);
  shoulder_cases::bullets(c, rng, 0xFFFF);
  shoulder_cases::firing(c, rng, sc, 6);
}
