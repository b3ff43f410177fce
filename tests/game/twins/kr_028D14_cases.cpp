// Ground scroll and depth word from the current steps: any record, depths
// at the edges of the depth word, the most negative step.
#include "tests/game/twins/camera_cases.h"

TWIN_CASES(028D14, 150) {
  camera_cases::record(c, rng);
  if (rng.one_in(8)) c.ram32(CAMERA_DY, 0x80000000);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
