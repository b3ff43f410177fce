// Frame through the frame table, zoomed along each axis: every frame shape.
#include "tests/game/twins/frame_table.h"

using namespace sprite_cases;

TWIN_CASES(0325E4, 300) {
  Rom rom(c);
  uint32_t size = 0;
  through_table(rom, rng, ALL, &size);
  registers(c, rng);
  zoom_row(c, rng, uint8_t(c.d[4]));
  zoom_row(c, rng, uint8_t(c.d[4] >> 8));
  output(c, rng, size);
}
