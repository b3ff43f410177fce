// The rise: from its start (0x8000 still: 32672 after the first step),
// mid-way, and its last steps, where the speed is held at 192 and the step
// that would pass 8192 ends there: the lasers start to hurt, every lock on
// the body and its limbs is let go and the settling timer is counted once.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(043368, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.difficulty = difficulty(rng, true);
  uint32_t z0, vz0;
  rising(rng, z0, vz0);
  uint32_t vz = vz0;
  uint32_t z = rise(z0, vz);
  if (int32_t(z) <= 8192) z = 8192;
  boss(c, rng, rec, place(rng), place(rng), z, uint16_t(rng.next()), BODY_ROUTINES, o);
  c.ram32(rec + OBJ_POS_Z, z0);
  c.ram32(rec + BOSS_VEL_Z, vz0);
  motion(c, rng, rec, {BOSS_GLIDE, BOSS_APPROACH_8, BOSS_APPROACH_32, BOSS_BRAKE});
  animation::record(c, rng, rec + BOSS_ANIM_1, 0x41E000);
  animation::record(c, rng, rec + BOSS_ANIM_2, 0x41E040);
  c.ram16(rec + BOSS_TIMER, uint16_t(rng.next()));
}
