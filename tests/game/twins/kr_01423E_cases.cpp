// Floor selectors: any record.
#include "tests/game/twins/raster.h"

TWIN_CASES(01423E, 50) { raster::floor_record(c, rng, uint16_t(rng.next())); }
