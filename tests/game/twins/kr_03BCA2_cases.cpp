// Burst frame: emitting or not, the eighth emission that ends the first
// phase, the head with the scroll or not, fragments ending their scripts,
// the slots full.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03BCA2, 300) {
  sprite_cases::Rom rom(c);
  fragment_cases::burst(c, rng, rom);
  c.ram16(fragment_cases::OBJECT + BURST_EMITTED, uint16_t(rng.one_in(3) ? 7 : rng.below(8)));
  c.ram16(fragment_cases::OBJECT + BURST_FRAMES, uint16_t(rng.next()));
}
