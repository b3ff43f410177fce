// Shots against an object's box, then the players' body boxes on and
// beside its edges, both of them touching it, either not targetable.
#include "tests/game/twins/hitbox_cases.h"

TWIN_CASES(025632, 300) {
  bullet_cases::Box b = hitbox_cases::object(c, rng);
  hitbox_cases::table(c, rng, b);
  hitbox_cases::targetable(c, rng);
  hitbox_cases::player_boxes(c, rng, b, PLAYER_BODY_BOX);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
