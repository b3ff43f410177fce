// Star field set-up: the records as any earlier use left them.
#include "tests/game/twins/star_field.h"

TWIN_CASES(0AADEE, 50) {
  for (uint32_t r = 0; r < 4; r++) c.ram32(STAR_RECORD + STAR_RECORD_SIZE * r, rng.next());
  c.ram32(STAR_RECORD + STATE_ROUTINE, rng.next());
}
