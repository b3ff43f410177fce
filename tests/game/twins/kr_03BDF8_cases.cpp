// Burst emission: each fragment number, free slots anywhere or none.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03BDF8, 200) {
  sprite_cases::Rom rom(c);
  fragment_cases::burst(c, rng, rom);
  c.ram16(fragment_cases::OBJECT + BURST_EMITTED, uint16_t(rng.below(8)));
}
