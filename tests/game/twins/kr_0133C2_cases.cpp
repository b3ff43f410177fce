// Window clamp: x below, at and above both edges of the window around
// camera_x and of the stage limits, limits inside or outside the window
// and crossed.
#include "tests/game/twins/camera_cases.h"

using namespace camera_cases;

TWIN_CASES(0133C2, 300) {
  int32_t camera_x = int32_t(world(rng));
  c.ram32(CAMERA_X, uint32_t(camera_x));
  Limits l = limits(c, rng, camera_x);
  c.d[0] = uint32_t(window_x(rng, camera_x, l.lo, l.hi));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
