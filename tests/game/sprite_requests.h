// The bytes a test expects a sprite emitter to write when it appends to a
// list with a header (long write pointer, word count).
#pragma once

#include <cstdint>

#include "native/tvn_native.h"
#include "tests/game/routine_board.h"

// The list's new count word, the request at p with the colour, frame and
// definition of the registers c and the given zoom, position and draw
// routine, and the write pointer moved past it.
inline void put_appended(Bytes &w, uint32_t list, uint16_t count, uint32_t p, const tvn_ctx_t &c, uint16_t zoom,
                         uint16_t x, uint16_t y, uint32_t draw) {
  put16(w, list + 4, count);
  put16(w, p, 0);
  put16(w, p + 2, zoom);
  put16(w, p + 4, uint16_t(c.d[3]));
  put16(w, p + 6, x);
  put16(w, p + 8, y);
  put16(w, p + 10, uint16_t(c.d[5]));
  put32(w, p + 12, c.a[0]);
  put32(w, p + 16, draw);
  put32(w, list, p + 20);
}
