// The game's text printers, written once: strings walked byte by byte into
// text RAM, inline strings that return past their NUL, and the one-digit
// printers. A cell is attribute << 8 | tile, the attribute from D1 bits 8-15.
#pragma once

#include <cstdint>

#include "game/system/kr_system_helpers.h"
#include "native/kr_helpers.h"

namespace kr::text {

using sys::TEXT_ROW;

inline constexpr uint32_t TEXT_RAM = 0x61C000;
inline constexpr uint32_t SMALL_DIGITS = 0x001E90;  // ROM: a tile per hex digit

// ---- Strings ------------------------------------------------------------------

// D1.b takes each byte of the string at A1 in turn and draw() puts it on
// screen, up to the NUL: A1 ends past it and D1.b holds 0. A give-up of
// draw() passes straight up.
template <typename Draw>
int walk(q7mem_t *m, tvn_ctx_t *c, Draw draw) {
  for (;;) {
    b(c->d[1]) = rd8(m, c->a[1]++);
    if (uint8_t(c->d[1]) == 0) return 0;
    KR_TRY(draw());
  }
}

// One small-tile character: the byte in D1.b is the tile.
inline void put_small(q7mem_t *m, tvn_ctx_t *c) {
  wr16(m, c->a[0], uint16_t(c->d[1]));
  c->a[0] += TEXT_ROW;
}

// put_small as a walk's draw(), which never gives up.
inline auto small_tiles(q7mem_t *m, tvn_ctx_t *c) {
  return [m, c] {
    put_small(m, c);
    return 0;
  };
}

// The text follows the call, so the return address is the string. The
// routine goes back to the even address after its NUL: D0 takes it and
// replaces the return address, which is popped. The caller goes on there.
template <typename Draw>
int inline_string(q7mem_t *m, tvn_ctx_t *c, Draw draw) {
  c->a[1] = rd32(m, c->a[7]);
  KR_TRY(walk(m, c, draw));
  c->d[0] = (c->a[1] + 1) & ~1u;
  wr32(m, c->a[7], c->d[0]);
  return rts(c);
}

// The inline string in small tiles (the routine at 0x001D58).
inline int sKr_001D58(q7mem_t *m, tvn_ctx_t *c) {
  return inline_string(m, c, small_tiles(m, c));
}

// The string at A1 in small tiles, returning as called.
inline int print_string(q7mem_t *m, tvn_ctx_t *c) {
  walk(m, c, small_tiles(m, c));
  return rts(c);
}

// ---- One digit and option strings ---------------------------------------------

// The one-digit printers keep D2.w and a zero word on the stack while they
// draw; draw() gets the zero word's address. D2.w is the digit meanwhile.
template <typename Draw>
int with_digit_frame(q7mem_t *m, tvn_ctx_t *c, Draw draw) {
  push16(m, c, uint16_t(c->d[2]));
  push16(m, c, 0);
  w(c->d[2]) = uint16_t(c->d[0] & 0x0F);
  KR_TRY(draw(c->a[7]));
  c->a[7] += 2;
  w(c->d[2]) = pop16(m, c);
  return rts(c);
}

// The low hex digit of D0 as one small tile; D1.b takes the tile.
inline int draw_hex_nibble(q7mem_t *m, tvn_ctx_t *c) {
  return with_digit_frame(m, c, [m, c](uint32_t count) {
    b(c->d[1]) = rd8(m, SMALL_DIGITS + (c->d[0] & 0x0F));
    put_small(m, c);
    wr16(m, count, 0xFFFF);
    return 0;
  });
}

inline constexpr uint32_t OPTION_PRINT_RETURN = 0x006EBC;

// String D7.b of the table at A1, whose words are offsets from the table.
inline int draw_option_str(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = c->d[7] & 0xFF;
  c->a[1] += sx16(rd16(m, c->a[1] + 2 * c->d[0]));
  KR_TRY(call(m, c, OPTION_PRINT_RETURN, print_string));
  return rts(c);
}

// ---- Cursor markers -----------------------------------------------------------

inline constexpr uint32_t MARKER_LINE_0 = 0x61C0BA;  // each line one column left
inline constexpr uint32_t SELECTED_LINE = 16;        // word at A6 - 16
inline constexpr uint16_t MARKER_ATTR = 0x0200;

// The marker text stored after the routine's own print call (its return
// address marker_text) beside the selected line. ADD.W doubles the line,
// leaving its bit 15 in X; N, Z, V and C end as nzvc.
inline int print_marker(q7mem_t *m, tvn_ctx_t *c, uint32_t marker_text, uint16_t nzvc) {
  uint16_t line = rd16(m, c->a[6] - SELECTED_LINE);
  w(c->d[0]) = uint16_t(add<16>(c, line, line));
  c->a[0] = MARKER_LINE_0 - sx16(c->d[0]);
  w(c->d[1]) = MARKER_ATTR;
  KR_TRY(call(m, c, marker_text, sKr_001D58));
  c->sr = uint16_t((c->sr & ~0xFu) | nzvc);
  return rts(c);
}

// ---- Rectangles ---------------------------------------------------------------

// The text rectangle clear at 0x002922: D0.w rows of D1.w cells from A0,
// each row's cells A0, A0 - 2, ... zeroed before A0 moves on one text row.
inline int s002922(q7mem_t *m, tvn_ctx_t *c) {
  for (uint16_t row = 0; row < uint16_t(c->d[0]); row++, c->a[0] += TEXT_ROW)
    for (uint16_t cell = 0; cell < uint16_t(c->d[1]); cell++) wr16(m, c->a[0] - 2u * cell, 0);
  return rts(c);
}

}  // namespace kr::text
