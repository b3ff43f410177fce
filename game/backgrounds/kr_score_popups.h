// Score pop-ups: the short-lived figures of the points a kill or an item
// earned, rising from where they were earned. score_popups holds 24 slots
// of 24 bytes; the group routine of flat list I counts them down, moves
// them with the ground and writes their digit sprites as hardware entries.
#pragma once

#include "game/backgrounds/kr_camera.h"
#include "native/kr_helpers.h"

namespace kr::popups {

inline constexpr uint32_t SCORE_POPUPS = 0x405458, SLOT_SIZE = 24, SLOTS = 24;
inline constexpr uint32_t POPUP_SCROLL_DY = 0x405444;
inline constexpr uint32_t GROUP_ROUTINE = 0x028A78;
inline constexpr uint32_t DIGIT_BASE = 0xC71CE;  // ROM word: the first digit tile
inline constexpr uint16_t GROUND_DIGITS = 11;     // the second digit set
inline constexpr uint16_t CLOSING_TILE = 10;

// Slot fields.
inline constexpr uint32_t TIMER = 0, VARIANT = 2, COLOUR_OFFSET = 3, X = 4, Y = 8, DIVISOR = 12;
inline constexpr uint32_t RISE = 14, DIGITS = 18;
inline constexpr uint16_t FREE = 0x8000;
inline constexpr uint16_t NORMAL_TIMER = 78, GROUND_TIMER = 102;
inline constexpr uint16_t MAX_DIVISOR = 2304;
inline constexpr uint32_t START_RISE = 0xFFF30000;  // -13 pixels, then a zero word

// Fills the first free slot with the points D3 (8 BCD digits) at D0, D1,
// depth D2; dropped when no slot is free or the depth is out of range.
// Every register is kept, saved on the 68k stack meanwhile.
inline int spawn(q7mem_t *m, tvn_ctx_t *c, bool ground) {
  constexpr uint16_t SAVED = D(0) | D(1) | D(2) | D(3) | D(7) | A(0);
  movem_push<4>(m, c, 7, SAVED);
  uint32_t slot = SCORE_POPUPS;
  while (slot < SCORE_POPUPS + SLOTS * SLOT_SIZE && !(rd16(m, slot + TIMER) & FREE)) slot += SLOT_SIZE;
  const uint16_t d = uint16_t((c->d[2] >> 8) + 256);
  if (slot < SCORE_POPUPS + SLOTS * SLOT_SIZE && d != 0 && d < MAX_DIVISOR) {
    wr16(m, slot + TIMER, ground ? GROUND_TIMER : NORMAL_TIMER);
    wr8(m, slot + VARIANT, ground ? 0xFF : 0);
    wr32(m, slot + X, c->d[0]);
    wr32(m, slot + Y, c->d[1]);
    wr16(m, slot + DIVISOR, d);
    wr32(m, slot + RISE, START_RISE);
    wr8(m, slot + COLOUR_OFFSET, c->d[4] & 0x8000 ? 26 : 0);
    // The ten-thousands, thousands and hundreds digits, leading zeros blank.
    const uint16_t base = uint16_t(rd16(m, DIGIT_BASE) + (ground ? GROUND_DIGITS : 0));
    uint32_t bcd = c->d[3] << 12 | c->d[3] >> 20;
    bool leading = true;
    for (uint32_t k = 0; k < 3; k++, bcd <<= 4) {
      const uint16_t digit = uint16_t(bcd >> 28);
      leading = leading && digit == 0;
      wr16(m, slot + DIGITS + 2 * k, leading ? 0 : uint16_t(base + digit));
    }
  }
  movem_pop<4>(m, c, 7, SAVED);
  return rts(c);
}

// ---- Drawing ------------------------------------------------------------------

inline constexpr uint32_t FIRST_ROWS = 0x28BB6;    // timer 78 down to 71
inline constexpr uint32_t LAST_ROWS = 0x28BD6;     // the last sixteen frames
inline constexpr uint32_t FADE_COLOURS = 0x28C16;  // the normal figures' last frames
inline constexpr uint32_t SPRITE_LIST_LIMIT = 0x40E204;
inline constexpr uint32_t ENTRY_SIZE = 16, FIGURE_ROOM = 5 * ENTRY_SIZE;
inline constexpr uint16_t SHOWN = 78;  // frames left while a figure is drawn

struct look {
  uint16_t zoom, colour;
  int16_t rise;
};

// The zoom, rise and colour of a figure with f frames left (t = f + 1).
inline look figure_look(q7mem_t *m, uint32_t slot, uint16_t t, bool ground) {
  const uint16_t f = uint16_t(t - 1);
  const uint8_t offset = rd8(m, slot + COLOUR_OFFSET);
  look l = {0, uint16_t(uint8_t((t & 1 ? 16 : 4) + offset)), 0};
  uint32_t row = 0;
  if (f < 16)
    row = LAST_ROWS + 4u * f;
  else if (t >= 71)
    row = FIRST_ROWS + 4u * (t - 71u);
  if (row) {
    l.zoom = rd8(m, row);
    l.rise = int8_t(rd8(m, row + 1));
    l.colour = uint8_t(offset + rd8(m, row + 2));
  }
  if (!ground) l.colour = f < 16 ? rd16(m, FADE_COLOURS + 2u * f) : (f & 1 ? 54 : 52);
  return l;
}

// One 16-byte entry written downward from A0.
inline void put_entry(q7mem_t *m, tvn_ctx_t *c, uint16_t tile, uint16_t zoom, uint16_t y, uint16_t x, uint16_t colour) {
  c->a[0] -= ENTRY_SIZE;
  wr16(m, c->a[0], tile);
  wr16(m, c->a[0] + 2, zoom);
  wr16(m, c->a[0] + 4, y);
  wr16(m, c->a[0] + 6, x & 0xFFF);
  wr16(m, c->a[0] + 8, colour);
}

// A long divided by the figure's depth divisor: the quotient's low word, or
// the dividend's where the quotient does not fit.
inline uint16_t by_divisor(tvn_ctx_t *c, uint32_t v, uint16_t d) {
  divs_w(c, v, d);
  return uint16_t(v);
}

// The group routine of the table at A4, drawn downward from A0.
inline int draw_score_popups(q7mem_t *m, tvn_ctx_t *c) {
  c->a[1] = rd32(m, SPRITE_LIST_LIMIT) + FIGURE_ROOM;
  const uint16_t digit_base = rd16(m, DIGIT_BASE);
  for (uint32_t slot = c->a[4]; slot < c->a[4] + SLOTS * SLOT_SIZE; slot += SLOT_SIZE) {
    const uint16_t t = rd16(m, slot + TIMER);
    if (t & FREE) continue;
    const uint16_t f = uint16_t(t - 1);
    wr16(m, slot + TIMER, f);
    if (f == 0xFFFF) continue;  // just become free
    const bool ground = rd8(m, slot + VARIANT) != 0;
    // The ground figures move from the start, hidden for their first frames.
    if (f >= SHOWN && !ground) continue;
    const uint32_t y = rd32(m, slot + Y) + rd32(m, POPUP_SCROLL_DY);
    wr32(m, slot + Y, y);
    if (f >= SHOWN) continue;

    const look l = figure_look(m, slot, t, ground);
    const uint16_t d = rd16(m, slot + DIVISOR);
    uint16_t x = uint16_t(by_divisor(c, rd32(m, slot + X) - rd32(m, camera::X), d) - 17);
    const uint16_t sy = uint16_t((l.rise + by_divisor(c, y, d) + rd16(m, slot + RISE)) & 0xFFF);
    if (!(c->a[1] < c->a[0])) continue;
    auto put = [&](uint16_t tile) { put_entry(m, c, tile, l.zoom, sy, x, l.colour); };
    if (uint16_t tile = rd16(m, slot + DIGITS)) put(tile);
    if (uint16_t tile = rd16(m, slot + DIGITS + 2)) {
      x = uint16_t(x + 6);
      put(tile);
    }
    x = uint16_t(x + 6);
    put(rd16(m, slot + DIGITS + 4));
    x = uint16_t(x + 6);
    put(uint16_t(digit_base + CLOSING_TILE + (ground ? GROUND_DIGITS : 0)));
  }
  return rts(c);
}

}  // namespace kr::popups
