// One star sprite: the write pointer at, above and below the limit plus
// 32, screen positions near 8 and the 12-bit wrap, divisors over the
// scale table, any running counter.
#include "tests/game/twins/star_field.h"

TWIN_CASES(0AB108, 300) {
  star_field::record(c, rng);
  star_field::output(c, rng);
  star_field::tiles(c, rng);
  c.a[2] = DEPTH_ZOOM_TABLE;
  static constexpr uint16_t EDGES[] = {0, 7, 8, 9, 0x1007, 0x1008, 0xFFFF, 0x8000};
  c.d[0] = (rng.next() & 0xFFFF0000) | (rng.one_in(3) ? rng.pick(EDGES) : rng.next() & 0xFFFF);
  c.d[2] = (rng.next() & 0xFFFF0000) | (rng.one_in(3) ? rng.pick(EDGES) : rng.next() & 0xFFFF);
  c.d[3] = (rng.next() & 0xFFFF0000) | rng.below(1024);
  c.ram8(c.a[4] + COUNTER, uint8_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
