// The right shoulder's release: any body velocity, the push outward, the
// glide's first frame with the shoulder hit short of its wreck.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(047422, 200) {
  shoulder_cases::Options o;
  o.wreck = false;
  o.released = true;
  o.motion = shoulder_cases::Motion::decay;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, true, o);
  c.ram8(sc.rec + sc.s.released, uint8_t(rng.next()));
  // The body's velocity, so that the released one is the scene's.
  c.ram32(sc.rec + BOSS_VEL_X, uint32_t(sc.v[0] - SH_RELEASE_VX));
  c.ram32(sc.rec + BOSS_VEL_X + 4, uint32_t(sc.v[1]));
  c.ram32(sc.rec + BOSS_VEL_X + 8, uint32_t(sc.v[2]));
}
