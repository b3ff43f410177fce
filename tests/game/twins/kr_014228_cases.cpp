// Floor countdown: counts that run out now, soon, or far off.
#include "tests/game/twins/raster.h"

TWIN_CASES(014228, 200) { raster::floor_record(c, rng, raster::countdown(rng)); }
