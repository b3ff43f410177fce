// Floor start: the first frame of a floor not ending (an ending one is left
// to the interpreter).
#include "tests/game/twins/raster.h"

TWIN_CASES(0142DC, 300) {
  raster::floor_record(c, rng, raster::countdown(rng));
  c.ram16(SHOT_CANCEL, raster::shot_cancel(rng, false));
  raster::floor_frame(c, rng);
}
