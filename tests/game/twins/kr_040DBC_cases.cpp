// The animated part: the weave counter at the edges of its sixteen frames
// (7, 8, 247, 248) and anywhere, the frame and offset tables made up.
#include "tests/game/twins/fighter_weave_cases.h"

TWIN_CASES(040DBC, 300) {
  fighter_cases::weaving(c, rng, 0, 127);
  static constexpr uint8_t COUNTERS[] = {0, 7, 8, 127, 128, 247, 248, 255};
  c.ram8(c.a[4] + SF_WEAVE, rng.one_in(2) ? rng.pick(COUNTERS) : uint8_t(rng.next()));
}
