// The second chain into flat list C from empty to full.
#include "tests/game/twins/chain_cases.h"

TWIN_CASES(0A6642, 250) {
  presentation::chain(c, rng, CHAIN_FRAMES_2, 26);
  presentation::flat_list(c, rng, FLAT_LIST_C, FLAT_LIST_C_END);
}
