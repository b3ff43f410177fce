// Point hit: points on, inside and outside each bound of either player's
// point box, boxes that are the same for both players, players that may
// not be hit.
#include "tests/game/twins/bullets_cases.h"

TWIN_CASES(0258D8, 300) {
  bullet_cases::Box boxes[2];
  bullet_cases::players(c, rng, boxes);
  bullet_cases::Point p = bullet_cases::point(rng, boxes);
  c.d[0] = uint32_t(p.x);
  c.d[1] = uint32_t(p.y);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
