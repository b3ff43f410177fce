// The path flyer on the players' plane: turning to heading 0xC0 or at it
// (straight on, short of its goal_y), its climb step at depth 0 handing
// over to the trailing point and tail, and now and then a flyer still
// above the plane whose step lands on it, passes below it or drops on.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A27E, 300) {
  static constexpr uint32_t ABOVE[] = {100, 127, 128, 600, 704, 705, PF_LIFT_DEPTH};
  flyer_cases::on_plane(c, rng, rng.one_in(3) ? rng.pick(ABOVE) : 0);
}
