// The glide under the first phase's tick: its count about running out
// (then the hit points capped at 2339, signed, the tick stopped and the
// wait for the guns), gliding or braking at any depth; the tick as for the
// wait before the kick; the arms following the body and the right gun
// let go now and then.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043B46, 250) {
  Body b = body(c, rng, ANYWHERE);
  sides(c, rng, b, BOTH_SIDES);
  static constexpr uint32_t MODES[] = {BOSS_GLIDE, BOSS_BRAKE};
  movement(c, rng, b.rec, MODES);
  c.ram16(b.rec + BS_TIMER, timer(rng));
  for (uint32_t arm : {ARM_LEFT, ARM_RIGHT})
    if (rng.one_in(4)) arm_body(c, rng, b, arm);
  // The right gun let go (not on the plane while intact).
  if (rng.one_in(4)) right_limb(c, rng, b, BS_GUN_RIGHT, RA_GUN_RIGHT, 0xFFFF);
  monitor(c, rng, b.rec);
  static constexpr uint16_t CAPS[] = {2338, 2339, 2340, 2341, 0x7FFF, 0x8000, 0xFFFF};
  // Off the plane (no shot may take the body below 0), and a body alive
  // stays alive (the lock-on was set up by whether it is).
  const bool alive = int16_t(written(c, b.rec + BOSS_HIT_POINTS, 2)) >= 0;
  const uint16_t cap = rng.pick(CAPS);
  if (rng.one_in(2) && written(c, b.rec + OBJ_POS_Z, 4) != 0 && (alive || int16_t(cap) < 0))
    c.ram16(b.rec + BOSS_HIT_POINTS, cap);
}
