// Part object: the last 48 enemy records full, empty or anywhere between
// with either search direction, any part number of the table, the position
// entry in work RAM or ROM.
#include "tests/game/twins/scripted.h"

TWIN_CASES(0732E0, 200) {
  pools::allocation(c, rng, pools::ENEMY_TAIL, SC_PART_TYPE);
  const uint32_t number = rng.below(24);
  c.d[0] = (rng.next() & 0xFFFF0000) | number;
  c.rom32(SC_PART_OBJECTS + 4 * number, 0x000C0000 | (rng.next() & 0xFFFE));
  if (rng.one_in(4)) {
    c.a[0] = 0x000DF000 + 4 * rng.below(64);
    for (uint32_t i = 0; i < 3; i++) c.rom32(c.a[0] + 4 * i, rng.next());
  } else {
    c.a[0] = scripted::SCRATCH + 4 * rng.below(64);
    for (uint32_t i = 0; i < 3; i++) c.ram32(c.a[0] + 4 * i, rng.next());
  }
  c.d[4] = rng.next();
  c.sr = uint16_t(0x2700 | rng.below(32));
}
