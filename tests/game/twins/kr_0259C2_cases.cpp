// Touch test: points on, inside and outside each bound of either player's
// touch box, boxes that are the same for both players, players that may
// not be hit.
#include "tests/game/twins/hitbox_cases.h"

TWIN_CASES(0259C2, 300) {
  bullet_cases::Box b = hitbox_cases::box(rng);
  hitbox_cases::player_boxes(c, rng, b, PLAYER_TOUCH_BOX);
  hitbox_cases::targetable(c, rng);
  bullet_cases::Point p = {bullet_cases::near(rng, b.b[0], b.b[1]), bullet_cases::near(rng, b.b[2], b.b[3])};
  c.d[0] = uint32_t(p.x);
  c.d[1] = uint32_t(p.y);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
