// Diving enemy pull-out: pitch, body angle, course back and speed toward
// their floors; at pitch 0x70 the brake, on the plane its set-up (trail
// let go) and the frame sprite; every draw mode.
#include "tests/game/twins/dive_cases.h"

TWIN_CASES(05B57C, 300) {
  using namespace dive_cases;
  static constexpr uint8_t VARIANTS[] = {0, 0, 1, 2};
  Dive d = enemy(c, rng, depth(rng, 0, 0xA000), uint16_t(rng.below(4)), rng.pick(VARIANTS));
  if (rng.one_in(2)) c.ram8(d.at + DV_PITCH, 0x70);
  if (rng.one_in(3)) {
    c.ram32(d.at + OBJ_POS_Z, 0);
    c.ram32(d.at + OBJ_VEL_Z, uint32_t(rng.range(-2000, 0)));
  }
}
