// Opening object: done; closing near 0 and far from it; fully open; not
// yet going; going from 0 (the sound: gate open or shut, muted, above the
// highest code) and from offsets about each step rule's edge (the worked
// 0x21F000, gaps of 0x14001F and 0x20000); the pieces drawn with the list
// full or not, the upper one about y -192.
#include "tests/game/twins/charge_gun.h"
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(07A008, 300) {
  const uint32_t o = charge_gun::record(c, rng);
  c.ram8(o + OP_DONE, rng.one_in(10) ? uint8_t(rng.range(0x80, 0xFF)) : uint8_t(rng.below(0x80)));
  const bool closing = rng.one_in(4);
  c.ram8(o + OP_CLOSING, closing ? uint8_t(rng.range(0x80, 0xFF)) : uint8_t(rng.below(0x80)));
  c.ram8(o + OP_GO, rng.one_in(5) ? uint8_t(rng.below(0x80)) : uint8_t(rng.range(0x80, 0xFF)));
  static constexpr uint32_t OFFSETS[] = {0,        1,        0x2FFF,   0x3000,   0x3001,   0x10000,
                                         0xDFFE0,  0xDFFE1,  0xE0000,  0x1FFFFF, 0x200000, 0x200001,
                                         0x21F000, 0x21F001, 0x21FFFF, OP_FULL};
  uint32_t offset = rng.one_in(2) ? rng.pick(OFFSETS) : rng.below(OP_FULL + 1);
  if (!closing && rng.one_in(6)) offset = OP_FULL;
  c.ram32(o + OP_OFFSET, offset);
  charge_gun::play_sound(c, rng, OP_SOUND, true);

  emitter_cases::offset(c, rng, 3);
  const int16_t base_y = int16_t(rng.one_in(2) ? rng.range(-0x30, 0x30) : int32_t(int16_t(rng.next())));
  c.ram16(o + OP_BASE_X, uint16_t(rng.next()));
  c.ram16(o + OP_BASE_Y, uint16_t(base_y));
  c.ram16(o + OP_UPPER_Y, uint16_t(rng.next()));
  if (rng.one_in(3)) {  // the upper piece's screen y at -193..-191
    uint16_t dy = uint16_t(-192 + rng.range(-1, 1) - base_y - int16_t(offset >> 16));
    c.ram16(LAYER_BLOCK + 3 * LAYER_BLOCK_STEP + LAYER_SPRITE_OFFSET_Y, dy);
  }
}
