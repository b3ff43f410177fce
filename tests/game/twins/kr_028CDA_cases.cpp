// Camera steps with depth: any record, depths at the edges of the depth
// word, steps that wrap.
#include "tests/game/twins/camera_cases.h"

TWIN_CASES(028CDA, 200) {
  camera_cases::record(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
