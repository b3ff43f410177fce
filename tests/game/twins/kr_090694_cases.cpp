// Twin shots: every table entry, any direction bytes, jitters of every low
// value under any upper bits, the shots refused or the pool full.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(090694, 200) {
  arm_parts::Body b = arm_parts::record(c, rng);
  arm_parts::shots(c, rng, b.a4);
  for (uint32_t i = 0; i < AP_TWIN_DIRECTION_COUNT; i++) c.rom8(AP_TWIN_DIRECTIONS + i, uint8_t(rng.next()));
  c.d[0] = (rng.next() & 0xFFFF0000) | rng.below(AP_TWIN_DIRECTION_COUNT);
  c.d[1] = rng.next();
}
