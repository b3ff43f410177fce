// Fan delay: the timer about running out (fan A requested, the armed
// shoulders starting it in the same frame's dispatch), under every
// movement mode the state meets, with the phase monitor's inputs.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(0434FC, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.plane_parts = true;
  o.difficulty = difficulty(rng, false);
  boss(c, rng, rec, place(rng), place(rng), phase_depth(rng, true), monitor_hp(rng), ATTACK_ROUTINES, o);
  motion(c, rng, rec, {BOSS_GLIDE, BOSS_APPROACH_8, BOSS_BRAKE, BOSS_APPROACH_32});
  c.ram16(rec + BOSS_TIMER, timer(rng));
  monitor(c, rng, rec);
}
