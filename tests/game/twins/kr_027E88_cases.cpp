// An ordinary item's frame in any slot: see item_frames_cases.h.
#include "tests/game/twins/item_frames_cases.h"

TWIN_CASES(027E88, 300) {
  uint32_t slot = items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)));
  item_frames_cases::item(c, rng, slot, 0x00027E88);
  c.ram16(slot + ITEM_TIMER, item_frames_cases::timer(rng));
  c.ram32(slot + ITEM_DEFINITION, rng.one_in(2) ? 0xC0188 : 0xC0166);
}
