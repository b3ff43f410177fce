// What a test expects of a sprite emitter on a list with a header (long
// write pointer, word count): an appended request, or a refusal.
#pragma once

#include <cstdint>

#include "native/tvn_native.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

// The list's new count word, the request at p with the colour, frame and
// definition of the registers c and the given zoom, position and draw
// routine, and the write pointer moved past it; D0 and D1 end as x and y,
// A1 past the request.
inline Want want_appended(uint32_t list, uint16_t count, uint32_t p, const tvn_ctx_t &c, uint16_t zoom, uint32_t x,
                          uint32_t y, uint32_t draw) {
  Want w;
  put16(w.writes, list + 4, count);
  put16(w.writes, p, 0);
  put16(w.writes, p + 2, zoom);
  put16(w.writes, p + 4, uint16_t(c.d[3]));
  put16(w.writes, p + 6, uint16_t(x));
  put16(w.writes, p + 8, uint16_t(y));
  put16(w.writes, p + 10, uint16_t(c.d[5]));
  put32(w.writes, p + 12, c.a[0]);
  put32(w.writes, p + 16, draw);
  put32(w.writes, list, p + 20);
  w.regs[0] = x;
  w.regs[1] = y;
  w.regs[9] = p + 20;
  return w;
}

// Nothing written; the off-screen position in D0.w and D1.w, D2.w = 0xFFFF,
// and A1 = the write pointer p when the member says so, else kept.
inline Want want_refused(const tvn_ctx_t &c, bool a1_pointer, uint32_t p) {
  Want w;
  w.regs[0] = low_word(c.d[0], 0x7FF);
  w.regs[1] = low_word(c.d[1], 0x7FF);
  w.regs[2] = low_word(c.d[2], 0xFFFF);
  if (a1_pointer) w.regs[9] = p;
  return w;
}
