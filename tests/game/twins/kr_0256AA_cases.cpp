// Shots against a box: empty and full tables, entries at every edge, beams
// around the box, spent and live flags, saturating sums, nobody targetable.
#include "tests/game/twins/hitbox_cases.h"

TWIN_CASES(0256AA, 300) {
  bullet_cases::Box b = hitbox_cases::box(rng);
  hitbox_cases::box_registers(c, b);
  hitbox_cases::table(c, rng, b);
  hitbox_cases::targetable(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
