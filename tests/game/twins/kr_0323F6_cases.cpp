// A group of definitions at one position, unzoomed.
#include "tests/game/twins/sprite_cases.h"

TWIN_CASES(0323F6, 300) {
  sprite_cases::definition_group(c, rng, false);
}
