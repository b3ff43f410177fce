// The block writers: a run-length coded rectangle of playfield cells copied
// into a tile map in one of four orientations, with or without the cells of
// tile 0. One template for all eight kinds.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::tiles {

// A tile map: 64 cells of 4 bytes per row, rows 256 bytes apart.
inline constexpr uint32_t CELL = 4, ROW = 256;

// The writer kind's bits.
inline constexpr unsigned TRANSPARENT = 1, ROWS_REVERSED = 2, CELLS_REVERSED = 4;

inline constexpr uint16_t ATTRIBUTE_BITS = 0x01FF, ALWAYS = 0x0400;
inline constexpr uint16_t ROWS_FLIP = 0x8000, CELLS_FLIP = 0x4000;

// Codes: a literal tile, or a run of (code & 0xFFF) + 1 cells of the tile
// word that follows, repeated or counting up.
inline constexpr uint16_t RUN = 0x8000, COUNTING_RUN = 0xF000, RUN_LENGTH = 0x0FFF;

inline constexpr uint16_t WRITER_SAVES = D(5) | D(6) | D(7) | A(2);

// A0 = the block's first cell position, A1 = the block, D0's high word = the
// colour attribute. D0 ends as the last entry, D1.w as the run counter, A0
// one row step past the last row and A1 past the last code read.
template <unsigned Kind>
int write_block(q7mem_t *m, tvn_ctx_t *c) {
  constexpr bool transparent = Kind & TRANSPARENT;
  constexpr uint32_t row_step = Kind & ROWS_REVERSED ? uint32_t(-int32_t(ROW)) : ROW;
  constexpr uint32_t cell_step = Kind & CELLS_REVERSED ? uint32_t(-int32_t(CELL)) : CELL;
  constexpr uint16_t flips = (Kind & ROWS_REVERSED ? ROWS_FLIP : 0) | (Kind & CELLS_REVERSED ? CELLS_FLIP : 0);

  movem_push<4>(m, c, 7, WRITER_SAVES);
  const uint8_t columns_less_one = rd8(m, c->a[1]), rows_less_one = rd8(m, c->a[1] + 1);
  c->a[1] += 2;
  if constexpr (Kind & ROWS_REVERSED) c->a[0] += sx16(uint16_t(rows_less_one * ROW));
  if constexpr (Kind & CELLS_REVERSED) c->a[0] += columns_less_one * CELL;
  c->d[0] = uint32_t((c->d[0] >> 16 & ATTRIBUTE_BITS) | ALWAYS | flips) << 16;

  enum { NONE, REPEAT, COUNT } run = NONE;
  w(c->d[1]) = 0;
  const auto put = [&](uint32_t at, bool skip_zero) {
    if (!(transparent && skip_zero && uint16_t(c->d[0]) == 0)) wr32(m, at, c->d[0]);
  };
  const auto next_word = [&] {
    uint16_t v = rd16(m, c->a[1]);
    c->a[1] += 2;
    return v;
  };
  for (unsigned r = 0; r <= rows_less_one; r++, c->a[0] += row_step) {
    uint32_t at = c->a[0];
    for (unsigned k = 0; k <= columns_less_one; k++, at += cell_step) {
      if (run != NONE) {
        put(at, run == REPEAT);
        if (run == COUNT) w(c->d[0]) = uint16_t(c->d[0] + 1);
        w(c->d[1]) = uint16_t(c->d[1] - 1);
        if (int16_t(c->d[1]) < 0) run = NONE;
        continue;
      }
      const uint16_t code = next_word();
      if (code < RUN) {
        w(c->d[0]) = code;
        put(at, true);
        continue;
      }
      w(c->d[0]) = next_word();
      w(c->d[1]) = uint16_t((code & RUN_LENGTH) - 1);
      const bool counting = code >= COUNTING_RUN;
      put(at, !counting);
      if (counting) w(c->d[0]) = uint16_t(c->d[0] + 1);
      if (code & RUN_LENGTH) run = counting ? COUNT : REPEAT;
    }
  }
  movem_pop<4>(m, c, 7, WRITER_SAVES);
  return rts(c);
}

}  // namespace kr::tiles
