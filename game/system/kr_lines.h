// Line RAM as the game's raster effects see it: the first visible line of a
// column, the line-effect parameters with their pointers and raster tables,
// and the column fill. A column is 256 line words; the visible band starts
// at line 31, or at line 1 when the screen is flipped.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::lines {

inline constexpr uint32_t SCREEN_FLIP = 0x4022AF;
inline constexpr uint32_t FIRST_LINE = 0x3E, FIRST_LINE_FLIPPED = 0x02;  // byte offsets
inline constexpr uint32_t COLUMN_LINES = 256;
inline constexpr uint32_t VISIBLE_LINES = 224;

inline bool flipped(q7mem_t *m) { return rd8(m, SCREEN_FLIP) != 0; }
inline uint32_t first_line(q7mem_t *m) { return flipped(m) ? FIRST_LINE_FLIPPED : FIRST_LINE; }

// line_effect_params.
inline constexpr uint32_t RASTER_TABLES_ON = 0x402330;
inline constexpr uint32_t SECOND_SET_ON = 0x402331;  // T0 and T2 copied to the second set of columns too
inline constexpr uint32_t DOUBLE_BUFFER = 0x402332;
inline constexpr uint32_t DOUBLE_BUFFER_HOLD = 0x402333;  // bit 7: the byte is not toggled
inline constexpr uint32_t FLAGS_4 = 0x402334, FLAGS_6 = 0x402336, FLAGS_8 = 0x402338;
inline constexpr uint32_t LINE_POINTERS = 0x40233C;  // P0..P9

// The raster tables in work RAM: 112 longs, a word per visible line.
inline constexpr uint32_t T0 = 0x402374, T1 = 0x402538, T2 = 0x4026FC;
inline constexpr uint32_t TABLE_LONGS = 112;

// ---- Column fill (the routine at 0x009D88) -------------------------------------

// Fills the column at A0 from the base word in D0.w and the flags in D6.b:
// the lines off screen get e, the visible ones e with its low four bits
// replaced by the complement of the flags' low four. Unless the double
// buffer byte is set, the flags' high four bits go into the base's low byte
// first. Pops the return address.
inline int sKr_009D88(q7mem_t *m, tvn_ctx_t *c) {
  if (rd8(m, DOUBLE_BUFFER) == 0) {
    b(c->d[1]) = uint8_t(c->d[6] & 0xF0);
    b(c->d[0]) = uint8_t(c->d[0] | c->d[1]);
  }
  uint16_t e = uint16_t((c->d[0] & 0xFF00) | (c->d[0] & 0xFF) | 0x0F);
  uint16_t f = uint16_t((e & 0xFFF0) | (~c->d[6] & 0x0F));
  bool flip = flipped(m);
  // Line n of the column is the word at A0 + 2n; the fill runs from line
  // 255 down when flipped, so A0 ends on the last word written either way.
  uint32_t column = c->a[0];
  for (uint32_t k = 0; k < COLUMN_LINES; k++) {
    uint32_t line = flip ? COLUMN_LINES - 1 - k : k;
    bool off_screen = flip ? line >= VISIBLE_LINES || line == 0 : line < 32 || line == COLUMN_LINES - 1;
    c->a[0] = column + 2 * line;
    wr16(m, c->a[0], off_screen ? e : f);
  }
  w(c->d[1]) = 0xFFFF;
  w(c->d[0]) = e;
  return rts(c);
}

}  // namespace kr::lines
