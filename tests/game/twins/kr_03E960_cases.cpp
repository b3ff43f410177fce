// Flying off: the heading on the course, near it or far from it, at any
// speed.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E960, 300) {
  gunflyer_cases::plane_flyer(c, rng, true);
  gunflyer_cases::on_course(c, rng);
}
