// A child into the slots: kinds 0 to 15 (3 among them), the first free slot
// anywhere or none, any register values.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03CDFC, 200) {
  sprite_cases::Rom rom(c);
  c.a[4] = fragment_cases::OBJECT;
  uint16_t kind = uint16_t(rng.one_in(4) ? 3 : rng.below(16));
  c.d[6] = (c.d[6] & 0xFFFF0000) | kind;
  uint32_t tile = rom.take(2);
  c.rom16(tile, uint16_t(rng.next()));
  c.rom32(CHILD_KINDS + 8 * kind, tile);
  c.rom32(CHILD_KINDS + 8 * kind + 4, rng.next());
  int32_t free = rng.one_in(5) ? -1 : rng.range(0, CHILD_COUNT - 1);
  for (int32_t n = 0; n < CHILD_COUNT; n++) {
    uint32_t slot = fragment_cases::OBJECT + CHILD_SLOTS + CHILD_BYTES * uint32_t(n);
    for (uint32_t at = 0; at < CHILD_BYTES; at += 4) c.ram32(slot + at, rng.next());
    bool is_free = n == free || (n > free && free >= 0 && rng.one_in(2));
    c.ram32(slot, is_free ? 0 : rng.next() | 0x100);
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
