// Floor tables on: any record.
#include "tests/game/twins/raster.h"

TWIN_CASES(014258, 50) { raster::floor_record(c, rng, uint16_t(rng.next())); }
