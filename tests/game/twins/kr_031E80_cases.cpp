// A laser's sparks, live or gone, into an output with room for all of
// them, some, or none.
#include "tests/game/twins/laser_drawing_cases.h"

TWIN_CASES(031E80, 300) {
  static constexpr uint32_t ROOM[] = {2, 3, 4, 5, 6};
  uint32_t at = laser_drawing_cases::laser(c, rng, rng.pick(ROOM));
  laser_drawing_cases::sparks(c, rng, at);
}
