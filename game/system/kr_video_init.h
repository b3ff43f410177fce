// The video set-up's shared steps, written once: the line-RAM column fills
// of the start-up screen, the playfield clear, the layer enable bits and
// the line-effect reset.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/system/kr_lines.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::video {

using lines::flipped;

// ---- Line RAM -------------------------------------------------------------------

// Many columns have a copy 0x800 higher.
inline constexpr uint32_t COLUMN_BYTES = 2 * lines::COLUMN_LINES;
inline constexpr uint32_t COLUMN_COPY = 0x800;
inline constexpr uint32_t first_visible(bool flip) { return flip ? 1 : 31; }

// Lines [from, to) of the column at column.
inline void fill_lines(q7mem_t *m, uint32_t column, uint32_t from, uint32_t to, uint16_t v) {
  for (uint32_t line = from; line < to; line++) wr16(m, column + 2 * line, v);
}

// The visible lines of a column set to v, the others to outside.
inline void fill_band(q7mem_t *m, uint32_t column, uint16_t v, uint16_t outside, bool flip) {
  uint32_t first = first_visible(flip), end = first + lines::VISIBLE_LINES;
  fill_lines(m, column, 0, first, outside);
  fill_lines(m, column, first, end, v);
  fill_lines(m, column, end, lines::COLUMN_LINES, outside);
}

// ---- Playfields -------------------------------------------------------------------

inline constexpr uint32_t PLAYFIELD_BYTES = 0x2000;

// The inner clear: the byte count in D1 halved to a word count and run
// down as a DBF count, A0 walking through the playfield.
inline void clear_playfield(q7mem_t *m, tvn_ctx_t *c, uint32_t playfield, uint32_t ret) {
  c->a[0] = playfield;
  c->d[1] = PLAYFIELD_BYTES;
  push32(m, c, ret);
  for (uint32_t n = 0; n < PLAYFIELD_BYTES / 2; n++, c->a[0] += 2) wr16(m, c->a[0], 0);
  w(c->d[1]) = 0xFFFF;
  c->a[7] += 4;
}

// A line-RAM column filled by the column fill routine; the call returns at
// ret, except the last fill of a clear, which is a tail jump.
struct column_fill {
  uint32_t column;
  uint16_t value;
  uint32_t ret = 0;
};

// A playfield cleared (its inner clear returning at clear_return), then its
// line-RAM columns filled in order.
inline int clear_and_fill(q7mem_t *m, tvn_ctx_t *c, uint32_t playfield, uint32_t clear_return,
                          std::initializer_list<column_fill> fills) {
  clear_playfield(m, c, playfield, clear_return);
  const column_fill *last = fills.end() - 1;
  for (const column_fill *f = fills.begin(); f != last; f++) {
    c->a[0] = f->column;
    w(c->d[0]) = f->value;
    KR_TRY(call(m, c, f->ret, Kr_0027DE));
  }
  c->a[0] = last->column;
  w(c->d[0]) = last->value;
  return Kr_0027DE(m, c);
}

// ---- Layer enable bits ------------------------------------------------------------

// The layer control shadows (Kr_000DA6 and the line RAM refresh copy them
// out): enable bits are set and cleared in their high bytes.
inline constexpr uint32_t LAYER_ENABLE = 0x2000;  // in 0x4000DC, 0x4000E2-0x4000E8
inline constexpr uint32_t LAYER_ENABLE_DE = 0x0200;  // in 0x4000DE
inline constexpr uint32_t LAYER_ENABLED[] = {0x4000E2, 0x4000E4, 0x4000E6, 0x4000E8, 0x4000DC};

inline void set_bits(q7mem_t *m, uint32_t word, uint16_t bits, bool on) {
  uint8_t high = rd8(m, word), mask = uint8_t(bits >> 8);
  wr8(m, word, on ? uint8_t(high | mask) : uint8_t(high & ~mask));
}

// Every layer on or off; D0.w is left with the last mask used, as the 68k
// code leaves it (the bits, or their complement when clearing).
inline int all_layers(q7mem_t *m, tvn_ctx_t *c, bool on) {
  for (uint32_t word : LAYER_ENABLED) set_bits(m, word, LAYER_ENABLE, on);
  set_bits(m, 0x4000DE, LAYER_ENABLE_DE, on);
  w(c->d[0]) = on ? uint16_t(LAYER_ENABLE_DE) : uint16_t(~LAYER_ENABLE_DE);
  return rts(c);
}

// ---- Line effects ---------------------------------------------------------------

inline constexpr uint32_t LAYER_DEPTH = 0x4000CC;  // four words
inline constexpr uint16_t LAYER_DEPTH_RESET = 0x0080;

inline void reset_layer_depth(q7mem_t *m) {
  for (uint32_t k = 0; k < 4; k++) wr16(m, LAYER_DEPTH + 2 * k, LAYER_DEPTH_RESET);
}

// The line-effect variables as at power-on, then a tail jump to the line
// pointer selection, which pops the caller's return address.
inline int line_effect_reset(q7mem_t *m, tvn_ctx_t *c) {
  for (uint32_t a = lines::RASTER_TABLES_ON; a <= lines::DOUBLE_BUFFER_HOLD; a++) wr8(m, a, 0);
  for (uint32_t a : {lines::FLAGS_4, lines::FLAGS_6, lines::FLAGS_8}) wr16(m, a, 0x0F00);  // and their previous values
  wr16(m, 0x402364, 0);
  wr16(m, 0x402366, 0);
  for (uint32_t a = 0x402368; a <= 0x40236E; a += 2) wr16(m, a, 0x003F);
  reset_layer_depth(m);
  return Kr_009A6C(m, c);
}

}  // namespace kr::video
