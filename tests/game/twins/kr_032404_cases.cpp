// A group of one to six definitions at one position: every frame shape,
// the later ones finding less room or none.
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

TWIN_CASES(032404, 300) {
  Rom rom(c);
  int count = rng.range(1, 6);
  c.a[1] = rom.take(2 + 6 * uint32_t(count));
  c.rom16(c.a[1], uint16_t(count - 1));
  uint32_t size = 0;
  for (int i = 0; i < count; i++) definition_at(rom, rng, ALL, true, c.a[1] + 2 + 6 * uint32_t(i), &size);
  registers(c, rng);
  zoom_row(c, rng, uint8_t(c.d[4]));
  output(c, rng, size);
}
