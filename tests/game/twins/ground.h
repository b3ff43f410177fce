/* The ground emitters as their twins and case generators see them: the
   layer records, playfields and projected lists they use (plain defines
   for both; the twins take them through ground.inc), then the cases'
   helpers. */
#ifndef TVN_TWIN_GROUND_H
#define TVN_TWIN_GROUND_H

#include "depth_list.h"
#include "display_lists.h"

#define DEPTH_WINDOW 0xC000 /* how far in front of a layer an object may lie */

/* Layer n's record is LAYER_BLOCKS + LAYER_SIZE * n. */
#define LAYER_BLOCKS 0x004038DC
#define LAYER_SIZE 0x200
#define LAYER_Z 16      /* long: depth origin */
#define LAYER_SCALE 40  /* word: divisor of the projected positions */
#define LAYER_ACTIVE 48 /* byte */
#define LAYER_TILE_X 50 /* word: tile scroll across the screen */
#define LAYER_TILE_Y 52 /* word: tile scroll along it */

/* Playfield n's tile map: 32 rows of 64 cells of 4 bytes, the tile word
   last; its zoom byte is at ZOOM_BYTES + 2 n. */
#define PLAYFIELDS 0x00610000
#define PLAYFIELD_SIZE 0x2000
#define ZOOM_BYTES 0x004000CC

/* Layer n's projected list: write pointer long, count word, 64 records. */
#define PROJECTED_LISTS 0x0040938E
#define PROJECTED_STRIDE 0xA0C
#define LIST_COUNT 4
#define LIST_END (6 + 64 * REQUEST_BYTES)

#define PLANES (PRIORITY_BANDS + 2) /* {depth long, layer word, divisor word} */
#define PLANE_BYTES 8

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace ground {

constexpr uint32_t layer(int n) { return LAYER_BLOCKS + LAYER_SIZE * uint32_t(n); }
constexpr uint32_t list(int n) { return PROJECTED_LISTS + PROJECTED_STRIDE * uint32_t(n); }

// The low word a 68k divs.w leaves: the quotient, or the dividend's low
// word when the quotient does not fit.
inline int16_t divs_low(int32_t num, int16_t den) {
  int64_t q = int64_t(num) / den;
  return int16_t(q < -32768 || q > 32767 ? num : q);
}

// A layer's probe settings: zoom byte and tile scroll.
struct Probe {
  uint8_t zoom;
  int16_t tx, ty;
};

inline Probe probe_settings(TwinCase &c, TwinRng &rng, int n) {
  static constexpr uint8_t ZOOMS[] = {0, 0, 128, 1, 255};
  Probe p = {rng.one_in(2) ? rng.pick(ZOOMS) : uint8_t(rng.next()), int16_t(rng.next()), int16_t(rng.next())};
  c.ram8(ZOOM_BYTES + 2 * uint32_t(n), p.zoom);
  c.ram16(layer(n) + LAYER_TILE_X, uint16_t(p.tx));
  c.ram16(layer(n) + LAYER_TILE_Y, uint16_t(p.ty));
  return p;
}

// The tile words of the 2 x 2 block under the screen point (x, y) of
// playfield n: all drawn, or a hole in one of the four cells. Now and then
// the scroll first moves the point onto the last row or column, so that
// the block wraps.
inline void tiles(TwinCase &c, TwinRng &rng, int n, Probe &p, int16_t x, int16_t y, bool covered) {
  int32_t xs = x, ys = y;
  if (p.zoom) xs = (xs * (256 - p.zoom)) >> 8, ys = (ys * (256 - p.zoom)) >> 8;
  if (rng.one_in(6)) {
    p.tx = int16_t(496 + int32_t(rng.below(16)) - 104 - xs);
    c.ram16(layer(n) + LAYER_TILE_X, uint16_t(p.tx));
  }
  if (rng.one_in(6)) {
    p.ty = int16_t(1008 + int32_t(rng.below(16)) - 152 - ys);
    c.ram16(layer(n) + LAYER_TILE_Y, uint16_t(p.ty));
  }
  uint32_t row = uint32_t(((xs + p.tx + 104) >> 4) & 31) * 256, col = uint32_t(((ys + p.ty + 152) >> 4) & 63) * 4;
  uint32_t next_row = (row + 256) & 0x1F00, next_col = (col + 4) & 0xFC;
  const uint32_t cells[4] = {row + col, row + next_col, next_row + next_col, next_row + col};
  uint32_t hole = covered ? 4 : rng.below(4);
  for (uint32_t i = 0; i < 4; i++) {
    uint32_t at = PLAYFIELDS + PLAYFIELD_SIZE * uint32_t(n) + cells[i];
    c.ram16(at, uint16_t(rng.next()));
    c.ram16(at + 2, i == hole ? 0 : uint16_t(rng.range(1, 0xFFFF)));
  }
}

// Layer n's projected list with k records, mostly near full or full, now
// and then a write pointer past the end.
inline void list_fill(TwinCase &c, TwinRng &rng, int n) {
  static constexpr int NEAR_FULL[] = {0, 62, 63, 64, 64, 65};
  int k = rng.one_in(2) ? rng.pick(NEAR_FULL) : int(rng.below(64));
  c.ram32(list(n), list(n) + 6 + REQUEST_BYTES * uint32_t(k));
  c.ram16(list(n) + LIST_COUNT, uint16_t(k - 1));
}

// A divisor: a depth divisor of a layer in view mostly, small or negative
// now and then, 0 when `zero` allows it.
inline int16_t divisor(TwinRng &rng, bool zero) {
  if (zero && rng.one_in(6)) return 0;
  if (rng.one_in(8)) return int16_t(rng.range(-0x300, -1));
  if (rng.one_in(8)) return int16_t(rng.range(1, 16));
  return int16_t(rng.range(0x100, 0x500));
}

// The zoom byte the requests take for divisor s, 0 included, when it lies
// in the table (below it lies code).
inline void zoom_byte(TwinCase &c, TwinRng &rng, int16_t s) {
  if (s >= 0 && s < DEPTH_ZOOM_BYTES) c.rom8(DEPTH_ZOOM_TABLE + uint32_t(s), uint8_t(rng.next()));
}

// A difference of depths around the window: inside mostly, its edges, just
// outside, far out on both sides.
inline int32_t window_offset(TwinRng &rng) {
  static constexpr int32_t EDGES[] = {-DEPTH_WINDOW, -1, 0, -DEPTH_WINDOW - 1, -DEPTH_WINDOW + 1};
  switch (rng.below(10)) {
    case 0:
    case 1: return rng.pick(EDGES);
    case 2: return rng.range(0, 0x100000);
    case 3: return rng.range(-0x100000, -DEPTH_WINDOW - 1);
    default: return rng.range(-DEPTH_WINDOW, -1);
  }
}

// The object record at a4 with the parity word at +2, mostly of the frame's
// parity, the frame parity, and the inputs every emitter takes: colour (the
// example's now and then), zoom, frame and definition. Returns the camera's
// x, which it sets.
inline int32_t object(TwinCase &c, TwinRng &rng) {
  uint16_t parity = uint16_t(rng.below(2));
  c.ram16(FRAME_PARITY, parity);
  c.a[4] = 0x413C08 + 384 * rng.below(52);
  uint16_t word = uint16_t(rng.next());
  if (!rng.one_in(6)) word = uint16_t((word & ~1u) | parity);
  c.ram16(c.a[4] + 2, word);
  int32_t camera = rng.range(-0x200000, 0x200000);
  c.ram32(CAMERA_X, uint32_t(camera));
  if (rng.one_in(8)) c.d[3] = (c.d[3] & 0xFFFF0000) | 0x12F7;
  c.sr = uint16_t(0x2700 | rng.below(32));
  return camera;
}

// A screen point: the low words of x - camera and y divided by s (not
// divided when s is 0).
struct Point {
  int16_t x, y;
};

inline Point project(int32_t x, int32_t y, int16_t s) {
  if (!s) return {int16_t(x), int16_t(y)};
  return {divs_low(x, s), divs_low(y, s)};
}

// x (as x - camera) and y, 24.8, that divided by s give screen points near
// the screen mostly, now and then quotients that do not fit. Sets d0, d1.
struct Offsets {
  int32_t x, y;
};

inline Offsets position(TwinCase &c, TwinRng &rng, int32_t camera, int16_t s) {
  int32_t reach = s ? 200 * (s < 0 ? -s : s) : 0x7FFF;
  int32_t x = rng.one_in(10) ? int32_t(rng.next()) : rng.range(-reach, reach);
  int32_t y = rng.one_in(10) ? int32_t(rng.next()) : rng.range(-reach, reach);
  c.d[0] = uint32_t(camera) + uint32_t(x);
  c.d[1] = uint32_t(y);
  return {x, y};
}

}  // namespace ground

#endif
#endif
