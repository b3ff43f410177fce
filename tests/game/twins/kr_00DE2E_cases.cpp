// Ceiling projector: the floor's cases on the second list, whose fills past
// the tables' end stop short of it.
#include "tests/game/twins/raster.h"

TWIN_CASES(00DE2E, 300) {
  uint32_t camera = raster::projector_world(c, rng);
  raster::band_list(c, rng, BAND_LIST_B, camera, raster::band_count(rng));
  c.a[4] = BAND_LIST_B;
  c.sr = uint16_t(0x2700 | rng.below(32));
}
