// Opening the shot table over whatever the last frame left.
#include "tests/game/twins/hitbox_cases.h"

TWIN_CASES(02560E, 20) {
  c.ram16(SHOT_BOX_COUNT, uint16_t(rng.next()));
  c.ram32(SHOT_BOX_PTR, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
}
