// Text blocks of 0 to 8 lines of any bytes, in ROM or RAM, at columns of
// text RAM and, with a negative column word, below it.
#include "tests/game/twins/text.h"

namespace {
constexpr uint32_t LONGEST = 20;
}  // namespace

TWIN_CASES(00946E, 256) {
  uint32_t lines = rng.below(9);
  bool in_rom = !rng.one_in(4);
  uint32_t p = in_rom ? text::INLINE_STRINGS + 2 * rng.below(0x400) : 0x404000 + 2 * rng.below(0x4000);
  int32_t column = rng.one_in(8) ? -2 * rng.range(1, 0x200)
                                 : 2 * int32_t(lines) + 2 * rng.range(0, (TEXT_RAM_SIZE - LONGEST * TEXT_ROW) / 2 - 9);
  std::string block;
  block += char(column >> 8);
  block += char(column);
  for (uint32_t i = 0; i < lines; i++) {
    std::string line;
    while (line.empty()) line = text::string_of(rng, LONGEST, text::any_char);
    block += line + '\0';
  }
  block += '\0';  // the empty line that ends it
  for (size_t i = 0; i < block.size(); i++) {
    uint32_t at = p + uint32_t(i);
    if (in_rom)
      c.rom8(at, uint8_t(block[i]));
    else
      c.ram8(at, uint8_t(block[i]));
  }
  c.a[6] = 0x401000 + 2 * rng.below(0x1000);
  c.ram32(c.a[6] - 48, p);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
