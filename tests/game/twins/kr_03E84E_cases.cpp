// Turning toward the course: the heading on it, one short of it or far
// from it, the gun aiming on any frame of its clock.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E84E, 300) {
  gunflyer_cases::plane_flyer(c, rng, true);
  gunflyer_cases::on_course(c, rng);
}
