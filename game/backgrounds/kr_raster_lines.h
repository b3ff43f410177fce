// The per-line raster tables of a bent or shaded playfield: the ramp
// generator that samples a straight run of (distance, divisor, value) bands
// into a band list, and the projectors that put each band on a screen line
// around the centre line and fill the lines between bands.
#pragma once

#include <cstdint>

#include "game/system/kr_lines.h"
#include "native/kr_helpers.h"

namespace kr::raster {

inline constexpr uint32_t LINE_ROW_TABLE = lines::T0, WOBBLE_TABLE = lines::T1, LINE_VALUE_TABLE = lines::T2;
inline constexpr uint32_t BAND_WOBBLE = 0x00FB6C;  // a word per band value
inline constexpr uint32_t CAMERA_PREV = 0x4056B8;
inline constexpr int32_t CENTRE_LINE = 112, LINES = 224;

// Band list: direction word (0 rising, 1 falling, negative empty), counter
// start, bands - 1, then 8-byte bands {long distance, divisor, value}.
inline constexpr uint32_t LIST_DIRECTION = 0, LIST_COUNTER = 2, LIST_BANDS = 4, LIST_FIRST = 8, BAND_SIZE = 8;
inline constexpr uint16_t LIST_EMPTY = 0xFFFF;

// ---- The ramp generator ---------------------------------------------------------

inline constexpr uint16_t GENERATOR_FULL = 256, GENERATOR_FLOOR = 255;

// A1 = the list, D0/D2 = start and end distance, D1/D3 = start and end
// height (16.16), D4.b = falling, D5.w = counter start, D6 = shift (bits
// 0-4) and mode (bits 4-5), D7.w = lines - 1. A line with its height above
// 255 by at least a step of the shift starts the bands; the lines before
// it only move the counter start. No lines at all: the interpreter's case.
inline int sKr_00DCC6(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t list = c->a[1];
  wr16(m, list + LIST_COUNTER, uint16_t(c->d[5]));
  const bool falling = uint8_t(c->d[4]) != 0;
  wr16(m, list + LIST_DIRECTION, falling ? 1 : 0);
  if (uint16_t(c->d[7]) == 0xFFFF) return -1;
  const int32_t n = int32_t(uint16_t(c->d[7])) + 1;
  const int32_t dx = int32_t(c->d[2] - c->d[0]) / n, dy = int32_t(c->d[3] - c->d[1]) / n;
  w(c->d[4]) = GENERATOR_FULL;
  w(c->d[5]) = GENERATOR_FLOOR;
  const unsigned shift = c->d[6] & 0x1F;
  const bool mode = (c->d[6] & 0x30) != 0;
  const auto height = [&] { return int16_t(uint16_t(c->d[1] >> 16) - GENERATOR_FLOOR); };
  const auto step = [&](int16_t y) { return shift >= 16 ? int16_t(0) : int16_t(y >> shift); };
  const auto advance = [&] {
    c->d[0] += uint32_t(dx);
    c->d[1] += uint32_t(dy);
  };

  int32_t line = 0;
  for (; line < n; line++) {
    const int16_t y = height();
    if (y >= 0 && !mode && step(y) != 0) break;
    const uint16_t counter = rd16(m, list + LIST_COUNTER);
    if (falling) {
      wr16(m, list + LIST_COUNTER, uint16_t(counter - 1));
    } else {
      advance();
      wr16(m, list + LIST_COUNTER, uint16_t(counter + 1));
    }
  }
  if (line == n) {
    wr16(m, list + LIST_DIRECTION, LIST_EMPTY);
    return rts(c);
  }

  uint32_t at = list + LIST_FIRST;
  uint16_t entries = 0;
  for (; line < n; line++) {
    const int16_t y = height();
    if (y < 0) break;
    wr32(m, at, uint32_t(int32_t(c->d[0]) >> 8));
    wr16(m, at + 4, uint16_t(y));
    const int16_t s = step(y);
    if (s == 0) break;
    wr16(m, at + 6, uint16_t(GENERATOR_FULL - s));
    at += BAND_SIZE;
    entries++;
    advance();
  }
  wr16(m, list + LIST_BANDS, uint16_t(entries - 1));
  return rts(c);
}

// ---- The band projectors ----------------------------------------------------------

// A band's line fill: the row counter, the band's value byte and its wobble
// word on each line from `from` toward `to`, `to` excluded. Lines just
// outside 0..223 are the words beside the tables, which the game writes.
struct band_fill {
  uint16_t counter;
  uint16_t value;
  bool flipped;
};

inline void fill_lines(q7mem_t *m, int32_t from, int32_t to, const band_fill &f) {
  const uint16_t wobble = rd16(m, BAND_WOBBLE + sx16(uint16_t(2 * f.value)));
  const int32_t dir = from < to ? 1 : -1;
  for (int32_t i = from; i != to; i += dir) {
    const uint32_t word = 2 * uint32_t(i);
    const uint16_t row = uint16_t(f.flipped ? i - f.counter : f.counter - i);
    wr16(m, LINE_ROW_TABLE + word, row & 0x1FF);
    wr8(m, LINE_VALUE_TABLE + word, uint8_t(f.value));
    wr16(m, WOBBLE_TABLE + word, wobble);
  }
}

// A4 = a band list. Each band's distance from the previous camera x over
// its divisor is its offset from the centre line; the lines between
// consecutive bands take the later band's value. BelowTo: where a band
// above the screen sends the fill, -1 (down to line 0) or 255 (up through
// line 254 from the last line reached).
template <int32_t BelowTo>
int project_bands(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t list = c->a[4];
  const uint16_t direction = rd16(m, list + LIST_DIRECTION);
  if (int16_t(direction) < 0) return rts(c);
  const int16_t t = direction == 0 ? 1 : -1;
  const int32_t ref = int32_t(rd32(m, CAMERA_PREV));
  const bool flipped = lines::flipped(m);
  const uint16_t counter0 = rd16(m, list + LIST_COUNTER);
  const uint32_t bands = uint32_t(rd16(m, list + LIST_BANDS)) + 1;

  constexpr int32_t NONE = INT32_MIN;
  int32_t previous = NONE;
  bool started = false;
  for (uint32_t j = 0; j < bands; j++) {
    const uint32_t band = list + LIST_FIRST + BAND_SIZE * j;
    const int16_t divisor = int16_t(rd16(m, band + 4));
    const int64_t q = divisor ? int64_t(int32_t(rd32(m, band) - uint32_t(ref))) / divisor : INT64_MAX;
    const bool in_range = q >= -32768 && q <= 32767;
    const int32_t line = in_range ? int16_t(q + CENTRE_LINE) : 0;
    const bool on_screen = in_range && line >= 0 && line < LINES;
    if (!started) {
      // Up to the first band on the screen only the line the fill starts
      // from is kept.
      if (!on_screen) {
        previous = !in_range ? NONE : q < 0 ? 0 : LINES - 1;
        continue;
      }
      started = true;
    } else if (!in_range) {
      break;
    }
    int32_t to = line;
    if (line >= LINES) to = LINES;
    if (line < 0) to = BelowTo;
    if (!on_screen && previous == to) break;
    const band_fill f = {uint16_t(counter0 + t * (int32_t(j) - 1)), rd16(m, band + 6), flipped};
    if (previous != NONE) fill_lines(m, previous, to, f);
    previous = to;
  }
  return rts(c);
}

inline int sKr_00E2A8(q7mem_t *m, tvn_ctx_t *c) { return project_bands<-1>(m, c); }
inline int sKr_00DE2E(q7mem_t *m, tvn_ctx_t *c) { return project_bands<255>(m, c); }

}  // namespace kr::raster
