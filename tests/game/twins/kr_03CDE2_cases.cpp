// Child slots in use: none, the first, the last, any.
#include "tests/game/twins/fragments_cases.h"

// Writes each child slot's leading long so that the first nonzero one sits at a chosen index, or
// none does.
TWIN_CASES(03CDE2, 100) {
  c.a[4] = fragment_cases::OBJECT;
  int32_t used = rng.one_in(4) ? -1 : rng.one_in(3) ? CHILD_COUNT - 1 : rng.range(0, CHILD_COUNT - 1);
  for (int32_t n = 0; n < CHILD_COUNT; n++) {
    // The | 1 keeps the chosen slot nonzero; earlier slots stay 0, later ones vary.
    uint32_t v = n == used ? (rng.one_in(4) ? 1u : rng.next() | 1) : (n > used && used >= 0 && rng.one_in(2) ? rng.next() : 0);
    c.ram32(fragment_cases::OBJECT + CHILD_SLOTS + CHILD_BYTES * uint32_t(n), v);
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
