// The first active debris piece: all free, all active, the first k free or
// mixed, with states of any negative or non-negative value.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09C28C, 200) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  zoomed_layer_cases::pieces(c, rng, rec);
}
