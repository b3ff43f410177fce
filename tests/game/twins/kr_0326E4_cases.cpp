// Definition zoomed along each axis: a row for each zoom byte (sometimes
// the same), every frame shape and mirror.
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

TWIN_CASES(0326E4, 300) {
  Rom rom(c);
  uint32_t size = 0;
  c.a[1] = definition(rom, rng, ALL, true, &size);
  registers(c, rng);
  if (rng.one_in(5)) c.d[4] = (c.d[4] & 0xFFFF00FF) | (c.d[4] & 0xFF) << 8;
  uint8_t first = uint8_t(c.d[4]), second = uint8_t(c.d[4] >> 8);
  zoom_row(c, rng, first);
  zoom_row(c, rng, second);
  c.a[2] = ZOOM_ROWS + ZOOM_ROW_BYTES * first;
  c.a[3] = ZOOM_ROWS + ZOOM_ROW_BYTES * second;
  output(c, rng, size);
}
