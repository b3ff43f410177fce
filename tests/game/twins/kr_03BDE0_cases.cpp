// Burst second phase: each of its frames, the eleventh that frees it.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03BDE0, 200) {
  sprite_cases::Rom rom(c);
  fragment_cases::burst(c, rng, rom);
  c.ram16(fragment_cases::OBJECT + BURST_EMITTED, uint16_t(rng.one_in(3) ? 10 : rng.below(11)));
  c.ram16(fragment_cases::OBJECT + BURST_FRAMES, uint16_t(rng.next()));
}
