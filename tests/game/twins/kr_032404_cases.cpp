// A group of definitions at one position, zoomed by one row.
#include "tests/game/twins/sprite_cases.h"

TWIN_CASES(032404, 300) {
  sprite_cases::definition_group(c, rng, true);
}
