// Zoomed definition: the zoom byte picks the row, every frame shape.
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

TWIN_CASES(032686, 300) {
  Rom rom(c);
  uint32_t size = 0;
  c.a[1] = definition(rom, rng, ALL, true, &size);
  registers(c, rng);
  zoom_row(c, rng, uint8_t(c.d[4]));
  output(c, rng, size);
}
