// One definition through the zoom row at a2: every frame shape and mirror.
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

TWIN_CASES(032696, 300) {
  Rom rom(c);
  uint32_t size = 0;
  c.a[1] = definition(rom, rng, ALL, true, &size);
  registers(c, rng);
  uint8_t z = uint8_t(rng.next());
  zoom_row(c, rng, z);
  c.a[2] = ZOOM_ROWS + ZOOM_ROW_BYTES * z;
  output(c, rng, size);
}
