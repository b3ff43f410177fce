// Score display: its first digit zero or not, handed on by the wait.
#include "tests/game/twins/ranking.h"

TWIN_CASES(0A4ABA, 200) {
  static constexpr uint32_t SCORES[] = {0, 0x00012345, 0x10000005, 0x99999999, 0x09999999};
  ranking::step(c, rng, text::cell(rng, 2, 2));
  c.a[2] = 0x40C000 + 2 * rng.below(0x800);
  c.ram32(c.a[2] + 4, rng.one_in(2) ? rng.pick(SCORES) : rng.next() & 0x99999999);
}
