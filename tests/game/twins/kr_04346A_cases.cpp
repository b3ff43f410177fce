// The approach: not yet at the target point's y (the phase monitor runs),
// at it or past it (the living guns armed, absent ones unseen, lost ones
// kept; the first burst timer from the difficulty, 62 at 5, and counted at
// once, running out for large levels).
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(04346A, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.plane_parts = true;
  o.difficulty = difficulty(rng, true);
  const int32_t y = place(rng);
  boss(c, rng, rec, place(rng), y, phase_depth(rng, true), monitor_hp(rng), ATTACK_ROUTINES, o);
  motion(c, rng, rec, {BOSS_BRAKE, BOSS_APPROACH_8, BOSS_APPROACH_32, BOSS_GLIDE});
  static constexpr int32_t EDGES[] = {0, 0, 1, -1, 256, -256};
  int32_t ty = rng.one_in(2) ? y + rng.pick(EDGES) : int32_t(rng.one_in(4) ? rng.next() : uint32_t(y + rng.range(-0x4000, 0x4000)));
  c.ram32(rec + BOSS_TARGET_Y, uint32_t(ty));
  c.ram32(rec + BOSS_TARGET_X, rng.next());
  c.ram16(rec + BOSS_TIMER, uint16_t(rng.next()));
  c.ram16(rec + BOSS_CYCLE, uint16_t(rng.next()));
  monitor(c, rng, rec);
}
