// List walker: empty lists (count -1 or any negative word), at any list's
// count word, with any output pointer.
#include "tests/game/twins/display_lists.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(02914A, 64) {
  c.a[6] = FLAT_LIST_G + 4 + 2 * rng.below(0x800);
  c.ram16(c.a[6], uint16_t(rng.one_in(2) ? 0xFFFF : 0x8000 | rng.next()));
  c.a[0] = 0x608000 + 16 * rng.below(0x800);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
