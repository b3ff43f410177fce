/* Text RAM and the font tables, as the twins of the text routines and their
   case generators see them: plain defines for both (the twins take them
   through text.inc), then the cases' helpers. */
#ifndef TVN_TWIN_TEXT_H
#define TVN_TWIN_TEXT_H

#define TEXT_RAM 0x0061C000
#define TEXT_RAM_SIZE 0x2000
#define TEXT_ROW 128 /* one character on: the screen is mounted rotated */

#define DIGIT_TILES 0x00001E90 /* ROM: small tile byte per hex digit */
#define LARGE_DIGITS 0x0000251A /* ROM: large-font character per hex digit */
#define LARGE_FONT 0x000025C2 /* ROM: four tile bytes per character index */
#define LARGE_CHARS 39 /* '0'-'9', 'A'-'Z', '.', '?', '_' */
#define LARGE_CHAR 0x0000252A

#ifndef __ASSEMBLER__

#include <cstdint>
#include <string>

#include "tests/game/twins/twin.h"

namespace text {

// Text RAM as random as the rest, so a stray write shows.
inline void random_text_ram(TwinCase &c, TwinRng &rng) {
  for (uint32_t a = TEXT_RAM; a < TEXT_RAM + TEXT_RAM_SIZE; a += 4) c.ram32(a, rng.next());
}

// Any byte of a string but its NUL.
inline uint8_t any_char(TwinRng &rng) { return uint8_t(1 + rng.below(255)); }

// Bytes of large-font strings: each class of the font, its edges and the
// bytes next to them, and any other.
inline uint8_t large_char(TwinRng &rng) {
  static constexpr char EDGES[] = {'0', '9', 'A', 'Z', '.', '?', '_', ' ', '/', ':', '@', '[', '^', '`', '-', '>'};
  switch (rng.below(6)) {
    case 0: return uint8_t(rng.pick(EDGES));
    case 1: return uint8_t('0' + rng.below(10));
    case 2:
    case 3: return uint8_t('A' + rng.below(26));
    case 4: return uint8_t(rng.pick({'.', '?', '_'}));
    default: return any_char(rng);
  }
}

// A string of 0..max bytes, NUL not included: mostly of `pick`, lengths
// odd and even, empty now and then.
template <typename Pick>
std::string string_of(TwinRng &rng, uint32_t max, Pick pick) {
  uint32_t n = rng.one_in(8) ? 0 : rng.below(max + 1);
  std::string s;
  for (uint32_t i = 0; i < n; i++) s += char(pick(rng));
  return s;
}

// The string and its NUL in ROM at addr.
inline void rom_string(TwinCase &c, uint32_t addr, const std::string &s) {
  for (size_t i = 0; i < s.size(); i++) c.rom8(addr + uint32_t(i), uint8_t(s[i]));
  c.rom8(addr + uint32_t(s.size()), 0);
}

// The even address after the NUL of the string at addr.
inline uint32_t after_string(uint32_t addr, const std::string &s) { return (addr + uint32_t(s.size()) + 2) & ~1u; }

// Made-up ROM tables, a distinct value per index.
inline void digit_tiles(TwinCase &c, TwinRng &rng) {
  uint8_t base = uint8_t(rng.below(240));
  for (uint32_t d = 0; d < 16; d++) c.rom8(DIGIT_TILES + d, uint8_t(base + d));
}

inline void large_font(TwinCase &c, TwinRng &rng) {
  uint8_t base = uint8_t(rng.next());
  for (uint32_t i = 0; i < 4 * LARGE_CHARS; i++) c.rom8(LARGE_FONT + i, uint8_t(base + i));
}

// An inline string after a call: the return address at c.sp points at it
// in free ROM, and the even address after its NUL goes on to TW_RETURN.
constexpr uint32_t INLINE_STRINGS = 0x0DF000;

inline void inline_string(TwinCase &c, TwinRng &rng, const std::string &s) {
  c.ret = INLINE_STRINGS + 2 * rng.below(0x400);
  rom_string(c, c.ret, s);
  uint32_t on = after_string(c.ret, s);
  c.rom16(on, 0x4EF9);  // jmp TW_RETURN
  c.rom32(on + 2, TW_RETURN);
}

// A cell pointer whose writes, rows apart, stay in text RAM.
inline uint32_t cell(TwinRng &rng, uint32_t before, uint32_t rows) {
  uint32_t span = TEXT_RAM_SIZE - before - rows * TEXT_ROW;
  return TEXT_RAM + before + 2 * rng.below(span / 2);
}

}  // namespace text

#endif
#endif
