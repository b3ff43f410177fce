// Shield: the same tables as the shot test, whoever may be hit.
#include "tests/game/twins/hitbox_cases.h"

TWIN_CASES(0257EA, 300) {
  bullet_cases::Box b = hitbox_cases::box(rng);
  hitbox_cases::box_registers(c, b);
  hitbox_cases::table(c, rng, b);
  hitbox_cases::targetable(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
