// Definition zoomed along each axis through the rows in A2 and A3.
#include "tests/game/twins/sprite_cases.h"

TWIN_CASES(0326FA, 300) {
  sprite_cases::axis_zoomed_definition(c, rng);
}
