// The cases of the two cursor markers: a line at -16(a6), bit 15 set or
// clear, its column in text RAM, and the marker text at its ROM address.
#pragma once

#include "tests/game/twins/text.h"

namespace text {

inline void cursor_marker(TwinCase &c, TwinRng &rng, uint32_t string, uint32_t longest) {
  // The cursor column 0x61C0BA less twice the line stays in text RAM.
  uint16_t line = uint16_t(rng.one_in(6) ? rng.pick({0, 3, 93}) : rng.below(94));
  if (rng.one_in(2)) line |= 0x8000;
  c.a[6] = 0x401000 + 2 * rng.below(0x8000);
  c.ram16(c.a[6] - 16, line);
  rom_string(c, string, string_of(rng, longest, any_char));
  random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace text
