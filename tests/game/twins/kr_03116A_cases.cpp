// A laser's sparks and trail into an output with room for both, for the
// sparks only, or for neither; the trail in flight or striking, on screen
// and off.
#include "tests/game/twins/laser_drawing_cases.h"

TWIN_CASES(03116A, 300) {
  static constexpr uint32_t ROOM[] = {3, 44, 45, 46, 48, 49, 50, 60};
  uint32_t at = laser_drawing_cases::laser(c, rng, rng.pick(ROOM));
  laser_drawing_cases::trail(c, rng, at, laser_drawing_cases::sparks(c, rng, at));
}
