// Side panels into flat lists each from empty to full.
#include "tests/game/twins/panel_cases.h"

TWIN_CASES(0A61E8, 250) {
  presentation::panels(c, rng);
  presentation::flat_list(c, rng, FLAT_LIST_A, FLAT_LIST_A_END);
  presentation::flat_list(c, rng, FLAT_LIST_B, FLAT_LIST_B_END);
}
