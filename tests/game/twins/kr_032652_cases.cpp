// One definition, unzoomed: every frame shape and mirror, any offsets.
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

TWIN_CASES(032652, 300) {
  Rom rom(c);
  uint32_t size = 0;
  c.a[1] = definition(rom, rng, ALL, false, &size);
  registers(c, rng);
  output(c, rng, size);
}
