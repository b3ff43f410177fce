// The item runner: paused, or running slots free and ordinary items (a
// few at a time, so that their frames draw into the same lists).
#include "tests/game/twins/item_frames_cases.h"

TWIN_CASES(027D36, 300) {
  c.ram8(0x40230A, uint8_t(rng.one_in(6) ? 0x80 | rng.next() : rng.below(0x80)));
  bool taken[ITEM_SLOT_COUNT] = {};
  for (uint32_t n = rng.below(4); n > 0; n--) taken[rng.below(ITEM_SLOT_COUNT)] = true;
  for (int k = 0; k < ITEM_SLOT_COUNT; k++) {
    uint32_t slot = items_cases::slot(k);
    if (!taken[k]) {
      c.ram16(slot, 0xFFFF);
      continue;
    }
    item_frames_cases::item(c, rng, slot, 0x00027E88);
    c.ram16(slot + ITEM_TIMER, item_frames_cases::timer(rng));
    c.ram32(slot + ITEM_DEFINITION, 0xC0188);
  }
}
