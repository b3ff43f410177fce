// Gun bursts: the timer about running out (the bursts requested, the armed
// guns starting them in the same frame's dispatch), under every movement
// mode the state meets, with the phase monitor's inputs about their limits
// (a transition on the frame the timer runs out keeps the requests).
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(0434AA, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.plane_parts = true;
  o.difficulty = difficulty(rng, true);
  boss(c, rng, rec, place(rng), place(rng), phase_depth(rng, true), monitor_hp(rng), ATTACK_ROUTINES, o);
  motion(c, rng, rec, {BOSS_GLIDE, BOSS_APPROACH_8, BOSS_BRAKE, BOSS_APPROACH_32});
  c.ram16(rec + BOSS_TIMER, timer(rng));
  monitor(c, rng, rec);
}
