// Floor projector: band lists that climb or fall through the screen, start
// or end off it, skip bands out of range, or lie wholly off the screen.
#include "tests/game/twins/raster.h"

TWIN_CASES(00E2A8, 300) {
  uint32_t camera = raster::projector_world(c, rng);
  uint32_t list = rng.one_in(2) ? BAND_LIST_A : BAND_LIST_B;
  raster::band_list(c, rng, list, camera, raster::band_count(rng));
  c.a[4] = list;
  c.sr = uint16_t(0x2700 | rng.below(32));
}
