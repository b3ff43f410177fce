// Floor ramps: any record, any registers.
#include "tests/game/twins/raster.h"

TWIN_CASES(01426A, 50) {
  raster::floor_record(c, rng, uint16_t(rng.next()));
  c.ram32(PF2_SCROLL_X, rng.next());
  c.ram32(PF2_SCROLL_Y, rng.next());
}
