// Fountain frame: a fragment to emit or all emitted, lives ending, the
// mirror modes, fragments on both sides of the plane, none live.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03C200, 300) {
  sprite_cases::Rom rom(c);
  fragment_cases::fountain(c, rng, rom);
}
