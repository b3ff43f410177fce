// A free piece slot: none, all, the first, the last or any of them free,
// every piece type of the handler table.
#include "tests/game/twins/scripted.h"

TWIN_CASES(073930, 200) {
  const uint32_t rec = pools::record_in_a4(c, rng, pools::HUGE_POOL);
  scripted::slots(c, rng, rec);
  if (rng.one_in(4)) c.ram16(scripted::slot(rec, rng.one_in(2) ? 0 : SC_SLOT_COUNT - 1), 0);
  const uint16_t type = uint16_t(rng.below(SC_PIECE_TYPES));
  c.d[0] = (rng.next() & 0xFFFF0000) | type;
  c.rom32(SC_PIECE_HANDLERS + 4 * type, 0x00070000 | (rng.next() & 0xFFFE));
  c.ram16(rec + SC_SLOTS_END, uint16_t(rng.next()));
}
