// All piece slots free (a busy one is the interpreter's), the rest of the
// slots and the word after them any.
#include "tests/game/twins/scripted.h"

TWIN_CASES(073968, 32) {
  const uint32_t rec = pools::record_in_a4(c, rng, pools::HUGE_POOL);
  for (uint32_t k = 0; k < SC_SLOT_COUNT; k++) {
    for (uint32_t off = 2; off < SC_SLOT_SIZE; off += 2) c.ram16(scripted::slot(rec, k) + off, uint16_t(rng.next()));
    c.ram16(scripted::slot(rec, k), 0);
  }
  c.ram16(rec + SC_SLOTS_END, uint16_t(rng.one_in(2) ? 0 : rng.next()));
}
