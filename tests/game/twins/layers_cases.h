// Cases of the layer routines: records that keep the preconditions of the
// scroll updates (a playfield of 0..3, a divisor that is not 0, terms that
// fit 32 bits, a depth divisor of at least 1), the ROM tables they read
// and the camera they follow.
#pragma once

#include <cstdint>
#include <utility>

#include "tests/game/twins/layers.h"
#include "tests/game/twins/twin.h"

namespace layer_cases {

constexpr uint32_t layer(int n) { return LAYERS + LAYER_SIZE * uint32_t(n); }

// Playfield n's zoom byte and companion.
constexpr uint32_t ZOOM_BYTE[] = {0x4000CC, 0x4000CE, 0x4000D0, 0x4000D2};
constexpr uint32_t COMPANION[] = {0x4000CD, 0x4000D3, 0x4000D1, 0x4000CF};

constexpr uint32_t shadow_x(int n) { return SHADOW_X + SHADOW_STEP * uint32_t(n); }
constexpr uint32_t shadow_y(int n) { return SHADOW_Y + SHADOW_STEP * uint32_t(n); }
constexpr uint32_t playfield(int n) { return 0x610000 + 0x2000 * uint32_t(n); }

// The block writers in the order of the game's table.
constexpr uint32_t WRITERS[] = {0x001F7C, 0x0021A8, 0x00208C, 0x002320, 0x002000, 0x002260, 0x002116, 0x0023DE};

// The four ROM tables: the rows of descriptors and bases mostly in
// playfield order, now and then shuffled so that a row read for the wrong
// playfield shows; zoom offsets of both signs and their edges.
inline void tables(TwinCase &c, TwinRng &rng) {
  static constexpr int16_t OFFSETS[] = {0, 1, -1, 0x7FFF, -0x8000, 0x100, -0x100};
  int order[] = {0, 1, 2, 3};
  if (rng.one_in(3))
    for (int i = 3; i > 0; i--) std::swap(order[i], order[rng.below(uint32_t(i) + 1)]);
  for (int n = 0; n < 4; n++) {
    uint32_t row = DESCRIPTORS + DESCRIPTOR_SIZE * uint32_t(n);
    int m = order[n];
    c.rom32(row, shadow_x(m));
    c.rom32(row + 4, shadow_y(m));
    c.rom32(row + 8, ZOOM_BYTE[m]);
    c.rom32(row + 12, COMPANION[m]);
    c.rom16(ZOOM_OFFSETS + 2 * uint32_t(n), uint16_t(rng.one_in(3) ? rng.pick(OFFSETS) : rng.next()));
    c.rom32(PLAYFIELD_BASES + 4 * uint32_t(n), playfield(order[3 - n]));
  }
  for (uint32_t k = 0; k < 8; k++) c.rom32(BLOCK_WRITERS + 4 * k, WRITERS[k]);
}

// A 24.8 value whose term p 256 v / q stays within 2^30 either way: mostly
// small, sometimes near that edge.
inline int32_t term_input(TwinRng &rng, uint32_t p, uint32_t q) {
  int64_t most = (int64_t(1) << 30) * q / (p * 256 + 1);
  if (most > 0x7FFFFFFF) most = 0x7FFFFFFF;
  int64_t v = rng.one_in(4) ? most - rng.below(256) : rng.one_in(2) ? rng.below(0x40000) : rng.next() % (most + 1);
  return int32_t(rng.one_in(2) ? -v : v);
}

// A record's scroll fields for an update on playfield n. `depth_floor`: the
// lowest depth divisor d the case may have (1 where the zoomed update
// divides by 0x10000 - Z).
struct Layer {
  int n;
  uint32_t p, q;
  int32_t travel = 0;
};

inline Layer record(TwinCase &c, TwinRng &rng, int record_n, int n, int depth_floor = -32768) {
  static constexpr uint16_t ZOOMS[] = {0, 1, 0x5556, 0x8000, 0x8080, 0x80FF, 0xAAAB, 0xE000, 0xFFFF};
  static constexpr uint16_t PARALLAX[] = {0x0101, 0x0102, 0x0203, 0x0104, 0x0205, 0x010A, 0x0000, 0x7F01, 0x017F};
  uint32_t r = layer(record_n);
  uint16_t parallax = rng.one_in(2) ? rng.pick(PARALLAX) : uint16_t(rng.below(128) << 8 | rng.range(1, 127));
  if ((parallax & 0xFF) == 0) parallax |= 1;
  Layer l{n, uint32_t(parallax >> 8), uint32_t(parallax & 0xFF)};
  c.ram16(r + LAYER_PLAYFIELD, uint16_t(n));
  c.ram16(r + LAYER_PARALLAX, parallax);
  uint16_t zoom = rng.one_in(2) ? rng.pick(ZOOMS) : uint16_t(rng.next());
  c.ram16(r + LAYER_ZOOM, zoom);
  int32_t d;
  switch (rng.below(5)) {
    case 0: d = 256; break;
    case 1: d = rng.range(256, 600); break;
    case 2: {
      // d k just past 0x1000000, where Z meets 0.
      uint32_t k = 0x10000u - zoom;
      d = int32_t(0x1000000 / k) + rng.range(-1, 2);
      break;
    }
    case 3: d = rng.range(1, 255); break;
    default: d = rng.range(1, 32767); break;
  }
  if (d < depth_floor) d = depth_floor;
  if (d > 32767) d = 32767;
  c.ram32(r + LAYER_DEPTH, uint32_t((d - 256) * 256 + int32_t(rng.below(256))));
  c.ram32(r + LAYER_ORIGIN_X, rng.next());
  c.ram32(r + LAYER_TRAVEL, rng.next());
  for (uint32_t f : {LAYER_ZOOM_BYTE, LAYER_COMPANION}) c.ram8(r + f, uint8_t(rng.next()));
  for (uint32_t f : {LAYER_SCROLL_Y, LAYER_SCROLL_X}) c.ram32(r + f, rng.next());
  for (uint32_t f : {LAYER_SCROLL_POS, LAYER_SPRITE_X, LAYER_SPRITE_Y, LAYER_SCALE, LAYER_TILE_X, LAYER_TILE_Y})
    c.ram16(r + f, uint16_t(rng.next()));
  return l;
}

// The camera the updates follow: camera_dy small or large, either sign;
// the screen flipped now and then.
struct Camera {
  int32_t x, dy;
};

inline Camera camera(TwinCase &c, TwinRng &rng) {
  static constexpr int32_t DY[] = {0, 1, -1, 3, -3, 191, 192, 193, 400, 0x100, -0x100};
  Camera cam{int32_t(rng.next()), rng.one_in(4)   ? rng.pick(DY)
                                  : rng.one_in(2) ? rng.range(-0x800, 0x800)
                                                  : int32_t(rng.next() >> 12) - 0x80000};
  c.ram32(CAMERA_X, uint32_t(cam.x));
  c.ram32(CAMERA_DY_LONG, uint32_t(cam.dy));
  c.ram32(CAMERA_Y_LONG, rng.next());
  c.ram8(SCREEN_FLIP, rng.one_in(3) ? uint8_t(1 + rng.below(255)) : 0);
  return cam;
}

// The record's origin against camera_x and its travel against camera_dy,
// both terms within bounds (the travel after camera_dy is added kept in
// `l.travel`); the Part's parallax example now and then.
inline void terms(TwinCase &c, TwinRng &rng, int record_n, Layer &l, const Camera &cam) {
  uint32_t r = layer(record_n);
  bool example = rng.one_in(10);
  if (example) {
    c.ram16(r + LAYER_PARALLAX, 0x0203);  // V = 2 x 256 x 0x300 / 3 = 0x20000
    l.p = 2;
    l.q = 3;
  }
  int32_t across = rng.one_in(8) ? 0 : term_input(rng, l.p, l.q);
  c.ram32(r + LAYER_ORIGIN_X, uint32_t(cam.x) - uint32_t(across));
  l.travel = example ? 0x300 : term_input(rng, l.p, l.q);
  c.ram32(r + LAYER_TRAVEL, uint32_t(l.travel) - uint32_t(cam.dy));
}

// The along pixels an update leaves in the scroll position for a travel.
inline int16_t along_pixels(const Layer &l, int32_t travel) {
  return int16_t((int64_t(l.p) * 256 * travel / int64_t(l.q)) >> 16);
}

// A whole update case on record n for its own playfield (or another one),
// with the tables and the camera; A4 = the record.
inline Layer update(TwinCase &c, TwinRng &rng, int depth_floor = -32768) {
  int record_n = rng.one_in(8) ? 4 : int(rng.below(4));
  int n = rng.one_in(5) ? int(rng.below(4)) : record_n & 3;
  tables(c, rng);
  Camera cam = camera(c, rng);
  Layer l = record(c, rng, record_n, n, depth_floor);
  terms(c, rng, record_n, l, cam);
  c.a[4] = layer(record_n);
  return l;
}

}  // namespace layer_cases
