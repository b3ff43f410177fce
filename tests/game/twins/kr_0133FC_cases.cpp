// Line fill: any word, into the raster tables or anywhere in work RAM.
#include "tests/game/twins/raster.h"

TWIN_CASES(0133FC, 200) {
  static constexpr uint32_t TABLES[] = {ROW_TABLE, WOBBLE_TABLE, VALUE_TABLE};
  c.a[0] = rng.one_in(2) ? rng.pick(TABLES) : 0x400000 + 2 * rng.below(0xF000);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
