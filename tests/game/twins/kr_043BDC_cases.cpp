// The hold after the re-arm: its count about running out (then the sprite
// hold's first frame with the two animated sprites), gliding or braking,
// below the plane, the side parts drawn; the right gun, shoulder and arm
// let go now and then, the wing pieces drifting.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043BDC, 200) {
  Body b = body(c, rng, OFF_PLANE);
  sides(c, rng, b, NO_SIDE);
  static constexpr uint32_t MODES[] = {BOSS_GLIDE, BOSS_BRAKE};
  movement(c, rng, b.rec, MODES);
  c.ram16(b.rec + BS_TIMER, timer(rng));
  animated(c, rng, b.rec);
  wing_drifts(c, rng, b);
  // The right gun, shoulder and arm let go, gliding or drifting.
  static constexpr uint32_t GUN[] = {RA_GUN_RIGHT, GN_RIGHT_GLIDE};
  static constexpr uint32_t SHOULDER[] = {RA_SHOULDER_RIGHT, 0x047446};
  static constexpr uint32_t ARM[] = {RA_ARM_RIGHT, ARM_BLAST_RIGHT};
  if (rng.one_in(3)) right_limb(c, rng, b, BS_GUN_RIGHT, rng.pick(GUN), 0xFFFF);
  if (rng.one_in(3)) right_limb(c, rng, b, BS_SHOULDER_RIGHT, rng.pick(SHOULDER), 0xFFFF);
  if (rng.one_in(3)) right_limb(c, rng, b, BS_ARM_RIGHT, rng.pick(ARM), 0xFFFF);
}
