// Definition zoomed along each axis: rows from both zoom bytes of D4.
#include "tests/game/twins/sprite_cases.h"

TWIN_CASES(0326E4, 300) {
  sprite_cases::axis_zoomed_definition(c, rng);
}
