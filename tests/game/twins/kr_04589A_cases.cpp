// The boss's two animated sprites: animation records of every mode read
// at their end mark or before it, at depths and places about the
// emitter's edges, the depth list with room for both, one or none.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(04589A, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  boss_wings_cases::sprite_place(c, rng, rec, -ANIM_SPRITES_DX, ANIM_SPRITES_DY, ANIM_SPRITES_DZ + 256);
  animation::record(c, rng, rec + BOSS_ANIM_1, 0x41E000);
  animation::record(c, rng, rec + BOSS_ANIM_2, 0x41E040);
}
