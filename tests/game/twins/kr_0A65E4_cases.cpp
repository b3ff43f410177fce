// The first chain into a depth list from empty to full.
#include "tests/game/twins/chain_cases.h"
#include "tests/game/twins/depth_list.h"

TWIN_CASES(0A65E4, 250) {
  depth_list::emitter(c, rng);
  presentation::chain(c, rng, CHAIN_FRAMES_1, (CHAIN_FRAMES_2 - CHAIN_FRAMES_1) / 6);
}
