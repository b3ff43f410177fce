// Floor frame: running, or ending with counts left down to the last (the
// count that runs out is left to the interpreter).
#include "tests/game/twins/raster.h"

TWIN_CASES(0142E8, 300) {
  bool ending = rng.one_in(2);
  uint16_t count = raster::countdown(rng);
  if (ending && int16_t(count) < 1) count = rng.one_in(2) ? 1 : uint16_t(rng.range(1, 0x7FFF));
  raster::floor_record(c, rng, count);
  c.ram16(SHOT_CANCEL, raster::shot_cancel(rng, ending));
  raster::floor_frame(c, rng);
}
