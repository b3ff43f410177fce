// Trail head: positions and velocities of both signs (sums that wrap at
// the long's edges now and then), any trail, heading and camera.
#include "tests/game/twins/elements_cases.h"

TWIN_CASES(092C92, 200) {
  uint32_t a4 = elements_cases::record(c, rng);
  for (uint32_t k : {EL_POS_X, EL_POS_Y}) c.ram32(a4 + k, rng.one_in(6) ? rng.next() : uint32_t(rng.range(-0x400000, 0x400000)));
  for (uint32_t k : {EL_VEL_X, EL_VEL_Y}) c.ram32(a4 + k, rng.one_in(6) ? rng.next() : uint32_t(rng.range(-0x1000, 0x1000)));
  for (uint32_t i = 0; i < 8 * EL_TRAIL_POINTS; i += 4) c.ram32(a4 + EL_TABLE + i, rng.next());
  c.ram8(a4 + EL_HEADING, uint8_t(rng.next()));
  c.ram32(EL_CAMERA_X, rng.one_in(6) ? rng.next() : uint32_t(rng.range(-0x400000, 0x400000)));
}
