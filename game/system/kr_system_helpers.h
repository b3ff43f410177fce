// Static copies of game system code that several routines reach, written
// once and instantiated where they are used.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::sys {

// ---- Text font upload (the routine at 0x000824) -------------------------------

inline constexpr uint32_t FONT_ROM = 0x0D857C;
inline constexpr uint32_t CHARACTER_RAM = 0x61E000;
inline constexpr uint32_t FONT_LONGS = 2048;

// Pops its return address into A0 and copies the font with A1, A2 and a
// DBF counter in D0.w; the 68k then jumps back through A0, so the native
// caller simply goes on.
inline void font_upload(q7mem_t *m, tvn_ctx_t *c) {
  c->a[0] = pop32(m, c);
  c->a[1] = CHARACTER_RAM;
  c->a[2] = FONT_ROM;
  for (uint32_t n = 0; n < FONT_LONGS; n++, c->a[1] += 4, c->a[2] += 4)
    wr32(m, c->a[1], rd32(m, c->a[2]));
  w(c->d[0]) = 0xFFFF;
}

// ---- Text down a column -------------------------------------------------------

// The monitor is rotated: one text row (128 bytes) per character, so the
// text runs down the screen. Cells are attribute << 8 | character.
inline constexpr uint32_t TEXT_ROW = 128;

inline void print_column(q7mem_t *m, uint32_t text, uint32_t cell, uint16_t attr) {
  for (uint8_t ch; (ch = rd8(m, text)) != 0; text++, cell += TEXT_ROW) wr16(m, cell, uint16_t(attr | ch));
}

}  // namespace kr::sys
