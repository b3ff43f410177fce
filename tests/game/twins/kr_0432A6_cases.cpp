// Riding in with the ground, above y 0x2000 (0x2001 among them), under
// the movement modes the state meets.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(0432A6, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  PartOptions o;
  o.difficulty = difficulty(rng, true);
  static constexpr int32_t YS[] = {0x2001, 0x2002, 0x2100, 0x7FFFFFFF};
  int32_t y = rng.one_in(3) ? rng.pick(YS) : rng.range(0x2001, 0x100000);
  uint32_t z = rng.one_in(2) ? 0x8000 : phase_depth(rng, true);
  boss(c, rng, rec, place(rng), y, z, uint16_t(rng.next()), BODY_ROUTINES, o);
  motion(c, rng, rec, {BOSS_CONSTANT, BOSS_GLIDE, BOSS_APPROACH_8, BOSS_APPROACH_32});
}
