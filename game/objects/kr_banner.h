// The text banner: an object that spells its text in letter sprites, the
// letters appearing one every two frames and settling into place, a cursor
// blinking after them, and on the close every letter playing its closing
// frames before the object frees itself. It draws its own sprite entries.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::banner {

inline constexpr uint32_t CLOSE = 0x40E8E0;  // bit 7: every banner closes
inline constexpr uint8_t CLOSING = 0x80;
inline constexpr uint32_t SPRITE_LIST_LIMIT = 0x40E204;
inline constexpr uint32_t ROOM = 32;
inline constexpr uint32_t ENTRY_SIZE = 16;

inline constexpr uint32_t STEP = 0x3D820, DRAW = 0x3D88E, CLOSING_DRAW = 0x3D9B4;
inline constexpr uint32_t QUEUE_RETURN = 0x3D834, CLOSING_QUEUE_RETURN = 0x3D85E;
inline constexpr uint16_t DEPTH_KEY = 64;

// Byte tables: opening {zoom, y offset} pairs by age, the settle offsets by
// age, the closing pairs by closing frame.
inline constexpr uint32_t OPENING = 0x3D860, SETTLE = 0x3D86E, CLOSING_PAIRS = 0x3D87C;
inline constexpr uint16_t LAST_OPENING = 6, SETTLED = 13, CLOSED = 8;

// Fields: the definition's address in spawn_param, the sprite control word
// in sprite_attr.
using object::STATE_ROUTINE;
inline constexpr uint32_t TEXT_Y = 38, DEFINITION = object::SPAWN_PARAM, CONTROL = object::SPRITE_ATTR;
inline constexpr uint32_t TEXT = 96, COUNTER = 100, COUNTER_LOW = 101, FIRST_X = 102, COLUMNS = 104;
inline constexpr uint32_t SPACING = 106, COLUMN_AGES = 128;
inline constexpr uint32_t POS_Y_UNITS = 13;  // the word of pos_y's bits 8-23

struct style {
  uint16_t spacing, control, letters, digits, cursor;
};
inline constexpr style LARGE = {15, 68, 180, 170, 206};
inline constexpr style SMALL = {8, 72, 217, 207, 245};
inline constexpr uint16_t CURSOR_BLINK = 8, LARGE_CURSOR_FRAMES = 60;

inline bool small(q7mem_t *m, uint32_t o) { return rd8(m, o + DEFINITION) != 0; }
inline const style &style_of(q7mem_t *m, uint32_t o) { return small(m, o) ? SMALL : LARGE; }

// The tile of a text byte: letters from 'A' up, a blank for ' ', digits.
inline uint16_t tile_of(const style &s, uint8_t ch) {
  if (ch >= 'A') return uint16_t(ch - 'A' + s.letters);
  if (ch == ' ') return 0;
  return uint16_t(ch - '0' + s.digits);
}

inline uint32_t column(uint32_t o, uint32_t i) { return o + COLUMN_AGES + 2 * i; }

inline bool room(q7mem_t *m, const tvn_ctx_t *c) { return c->a[0] > rd32(m, SPRITE_LIST_LIMIT) + ROOM; }

// One sprite entry downward from A0: tile, zoom, position along the scroll
// and across, the control word.
inline void put(q7mem_t *m, tvn_ctx_t *c, uint16_t tile, uint16_t zoom, uint16_t y, uint16_t x, uint16_t control) {
  c->a[0] -= ENTRY_SIZE;
  wr16(m, c->a[0] + 8, control);
  wr16(m, c->a[0] + 6, x & 0xFFF);
  wr16(m, c->a[0] + 4, y & 0xFFF);
  wr16(m, c->a[0] + 2, zoom);
  wr16(m, c->a[0], tile);
}

inline int8_t signed_byte(q7mem_t *m, uint32_t a) { return int8_t(rd8(m, a)); }

// Queues the banner with its drawing routine in the depth list.
inline int queue(q7mem_t *m, tvn_ctx_t *c, uint32_t draw, uint32_t ret) {
  w(c->d[0]) = DEPTH_KEY;
  c->a[0] = draw;
  KR_TRY(call(m, c, ret, Kr_02941E));
  return rts(c);
}

// The step: queues the drawing; the close switch is the interpreter's.
inline int step(q7mem_t *m, tvn_ctx_t *c) {
  if (rd8(m, CLOSE) & CLOSING) return -1;
  return queue(m, c, DRAW, QUEUE_RETURN);
}

// The start: style, centred first letter, column ages -1, -3, -5 ...; then
// the first step.
inline int start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  wr16(m, o + TEXT_Y, rd16(m, o + POS_Y_UNITS));
  const style &s = style_of(m, o);
  wr16(m, o + SPACING, s.spacing);
  wr16(m, o + CONTROL, s.control);
  const uint32_t d = rd32(m, o + DEFINITION) & 0xFFFFFF;
  const uint16_t n = rd16(m, d + 2);
  wr16(m, o + FIRST_X, uint16_t(rd16(m, d) + (s.spacing >> 1) - (uint16_t(s.spacing * n) >> 1)));
  wr16(m, o + COLUMNS, n);
  wr32(m, o + TEXT, d + 4);
  for (uint32_t i = 0; i < n; i++) wr16(m, column(o, i), uint16_t(-1 - 2 * int32_t(i)));
  wr16(m, o + COUNTER, 0);
  wr32(m, o + STATE_ROUTINE, STEP);
  return step(m, c);
}

// The drawing: each column ages a frame; the shown ones grow through the
// opening pairs and settle; then the cursor.
inline int draw(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  const style &s = style_of(m, o);
  const uint16_t n = rd16(m, o + COLUMNS), control = rd16(m, o + CONTROL), y = rd16(m, o + TEXT_Y);
  const uint16_t counter = rd16(m, o + COUNTER);
  uint32_t text = rd32(m, o + TEXT);
  uint16_t x = rd16(m, o + FIRST_X);
  uint16_t shown = 0;
  bool out_of_room = false;
  for (uint32_t i = 0; i < n; i++) {
    if (!room(m, c)) {
      out_of_room = true;
      break;
    }
    int16_t age = int16_t(rd16(m, column(o, i)) + 1);
    wr16(m, column(o, i), uint16_t(age));
    if (age < 0) continue;
    const uint32_t pair = OPENING + 2 * uint32_t(age < LAST_OPENING ? age : LAST_OPENING);
    if (age > int16_t(SETTLED)) {
      age = SETTLED;
      wr16(m, column(o, i), SETTLED);
    }
    const int8_t settle = signed_byte(m, SETTLE + uint32_t(age));
    put(m, c, tile_of(s, rd8(m, text++)), rd8(m, pair), uint16_t(signed_byte(m, pair + 1) + y + settle),
        uint16_t(x - 8), control);
    x = uint16_t(x + s.spacing);
    shown++;
  }
  if (!out_of_room) {
    const bool appearing = shown < n;
    if (appearing || ((counter & CURSOR_BLINK) && (small(m, o) || int16_t(counter) < int16_t(LARGE_CURSOR_FRAMES)))) {
      const bool nudged = appearing && !(rd8(m, o + COUNTER_LOW) & 1);
      put(m, c, s.cursor, 0, uint16_t(y - 8), uint16_t(x - 8 - (nudged ? s.spacing >> 1 : 0)), control);
    }
  }
  wr16(m, o + COUNTER, uint16_t(counter + 1));
  return rts(c);
}

// The closing drawing: every column through the closing pairs; the banner
// is freed in the frame where the last of them has finished.
inline int draw_closing(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t o = c->a[4];
  const style &s = style_of(m, o);
  const uint16_t n = rd16(m, o + COLUMNS), control = rd16(m, o + CONTROL), y = rd16(m, o + TEXT_Y);
  uint32_t text = rd32(m, o + TEXT);
  uint16_t x = rd16(m, o + FIRST_X);
  uint16_t done = 0;
  for (uint32_t i = 0; i < n && room(m, c); i++) {
    int16_t t = int16_t(rd16(m, column(o, i)) + 1);
    if (t > int16_t(CLOSED)) {
      t = CLOSED;
      done++;
    }
    wr16(m, column(o, i), uint16_t(t));
    const uint32_t pair = CLOSING_PAIRS + 2 * uint32_t(t < 0 ? 0 : t);
    put(m, c, tile_of(s, rd8(m, text++)), rd8(m, pair), uint16_t(signed_byte(m, pair + 1) + y + 3), uint16_t(x - 8),
        control);
    x = uint16_t(x + s.spacing);
  }
  wr16(m, o + COUNTER, uint16_t(rd16(m, o + COUNTER) + 1));
  if (done == n) wr16(m, o + object::TYPE, 0);
  return rts(c);
}

}  // namespace kr::banner
