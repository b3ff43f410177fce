// Command list: the delay running (nothing read), just out (0 or already
// negative at entry: one block read), or wrapping from -32768; the block a
// command block of every part number, numbers past the last part and
// empty blocks among them, or the end block (its marker's low byte with bit
// 7 set: other markers are the interpreter's). Parts 0..4 destroyed or not.
#include "tests/game/twins/scripted.h"

TWIN_CASES(073542, 300) {
  const uint32_t rec = pools::record_in_a4(c, rng, pools::HUGE_POOL);
  scripted::parts(c, rng, rec);
  static constexpr uint16_t DELAYS[] = {0, 1, 2, 0x7FFF, 0xFFFF, 0xFFFE, 0x8000, 0x8001};
  c.ram16(rec + SC_DELAY, rng.one_in(2) ? rng.pick(DELAYS) : uint16_t(rng.next()));
  if (rng.one_in(3)) c.ram16(rec + SC_DELAY, 0);

  const uint32_t block = scripted::SCRATCH + 6 * rng.below(4);
  const uint32_t commands = scripted::SCRATCH + 0x100;
  c.ram32(rec + SC_LIST, block);
  if (rng.one_in(4)) {
    static constexpr uint8_t LOW[] = {0x80, 0xFF, 0x81, 0xFE};
    const uint8_t high = uint8_t(rng.one_in(2) ? 0xFF : 0x80 | rng.next());
    c.ram16(block, uint16_t(high << 8 | (rng.one_in(2) ? rng.pick(LOW) : 0x80 | rng.next())));
    c.ram32(block + 2, rng.next());
  } else {
    static constexpr uint16_t BLOCK_DELAYS[] = {0, 1, 0x7FFF};
    c.ram16(block, rng.one_in(3) ? rng.pick(BLOCK_DELAYS) : uint16_t(rng.below(0x8000)));
    c.ram32(block + 2, commands);
  }
  c.ram16(block + 6, uint16_t(rng.next()));  // the block after it is not read

  static constexpr uint16_t OTHER_PARTS[] = {11, 12, 0x7FFF, 0x0100};
  static constexpr uint16_t FRAMES[] = {0, 1, 0x7FF8, 0x7FF9, 0xFFF8, 0xFFF9, 0xFFFF};
  static constexpr uint16_t ENDS[] = {0xFFFF, 0x8000, 0xFF00};
  const uint32_t n = rng.one_in(8) ? 0 : 1 + rng.below(14);
  for (uint32_t i = 0; i < n; i++) {
    const uint32_t at = commands + 8 * i;
    c.ram16(at, rng.one_in(6) ? rng.pick(OTHER_PARTS) : uint16_t(rng.below(11)));
    c.ram16(at + 2, rng.one_in(3) ? rng.pick(FRAMES) : uint16_t(rng.next()));
    c.ram16(at + 4, uint16_t(rng.next()));
    c.ram16(at + 6, uint16_t(rng.next()));
  }
  c.ram16(commands + 8 * n, rng.one_in(2) ? rng.pick(ENDS) : uint16_t(0x8000 | rng.next()));
  c.ram16(commands + 8 * n + 2, uint16_t(rng.next()));
}
