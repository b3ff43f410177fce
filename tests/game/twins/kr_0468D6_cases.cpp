// The left shoulder's set-up over any boss record.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(0468D6, 40) {
  uint32_t rec = boss_cases::record(c, rng);
  for (uint32_t i = 0; i < 48; i += 4) c.ram32(rec + shoulder_cases::side(false).slot + i, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
}
