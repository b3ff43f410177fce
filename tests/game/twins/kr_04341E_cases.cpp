// Settling on the timer: still running, or run out, where the boss sets
// out toward (0, 0x8000 - 256 x difficulty) (31488 at 5; levels whose
// product wraps) at speed 352 and the approach's first frame follows, at
// the point already now and then.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(04341E, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.difficulty = difficulty(rng, true);
  const uint16_t t = timer(rng);
  const bool out = int16_t(uint16_t(t - 1)) < 0;
  int32_t y = place(rng);
  if (out && rng.one_in(3)) {
    int32_t ty = int32_t(0x8000u - uint16_t(o.difficulty * 256u));
    static constexpr int32_t EDGES[] = {0, 1, -1, 0x100};
    y = ty + rng.pick(EDGES);
  }
  const Routines r = out ? common(BODY_ROUTINES, ATTACK_ROUTINES) : BODY_ROUTINES;
  boss(c, rng, rec, place(rng), y, phase_depth(rng, true), monitor_hp(rng), r, o);
  motion(c, rng, rec, {BOSS_APPROACH_8, BOSS_BRAKE});
  c.ram16(rec + BOSS_TIMER, t);
  monitor(c, rng, rec);
}
