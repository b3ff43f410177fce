// Shots against an object's box.
#include "tests/game/twins/hitbox_cases.h"

TWIN_CASES(025656, 300) {
  bullet_cases::Box b = hitbox_cases::object(c, rng);
  hitbox_cases::table(c, rng, b);
  hitbox_cases::targetable(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
