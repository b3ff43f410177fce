// Ground mark: any layer point drawn at the line -247 where it is still
// kept, below it, or refused by a full list.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09CBBA, 200) {
  using namespace zoomed_layer_cases;
  uint32_t rec = pools::record_in_a4(c, rng, pools::EFFECT_POOL);
  int16_t lx = int16_t(rng.next()), ly = int16_t(rng.next());
  c.ram16(rec + ZL_LAYER_X, uint16_t(lx));
  c.ram16(rec + ZL_LAYER_Y, uint16_t(ly));
  drawn_at(c, rng, lx, ly, std::max<int16_t>(-247, line(rng, {-247, -246, 0})));
}
