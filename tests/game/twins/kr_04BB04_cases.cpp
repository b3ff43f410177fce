// The animation step: the timer running or out, frames before the last, the
// last, and past it (the effect ends), tables of no frames.
#include "tests/game/twins/effect_sprites_cases.h"

TWIN_CASES(04BB04, 300) {
  using namespace effect_sprites_cases;
  uint32_t rec = record(c, rng);
  constexpr uint32_t TABLE = 0x0D9000;
  uint16_t n = frames(c, rng, TABLE, 40);
  c.ram32(rec + ANIM_TABLE, TABLE);
  c.ram16(rec + ANIM_FRAME, uint16_t(rng.below(n + 2u)));
  c.ram16(rec + ANIM_TIMER, uint16_t(rng.one_in(2) ? 0 : rng.range(-2, 8)));
  c.ram32(rec + ANIM_SPRITE, rng.next());
  animation(c, rng, rec);
}
