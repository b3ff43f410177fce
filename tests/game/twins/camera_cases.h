// Cases of the camera routines: the camera record, the follow limits and
// the view-rotation terms, with the values near the routines' edges.
#pragma once

#include "tests/game/twins/camera.h"
#include "tests/game/twins/twin.h"

namespace camera_cases {

// A 24.8 world position anywhere a stage puts one, well away from the ends
// of a long so that the follow window and its steps cannot wrap.
inline uint32_t world(TwinRng &rng) { return uint32_t(rng.range(-0x01000000, 0x01000000)); }

// A depth near the ends of the depth word's range, or anywhere.
inline uint32_t depth(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0, 0xFFFF0000, 0xFFFF0100, 0xFFFF00FF, 0x007EFF00, 0x007F0000,
                                       0x000000FF, 0x00000100, 0x80000000, 0x7FFFFFFF};
  return rng.one_in(3) ? rng.pick(EDGES) : rng.next();
}

// Every field of the camera record, its saved copy and the words between.
inline void record(TwinCase &c, TwinRng &rng) {
  for (uint32_t a = CAMERA_X; a < ANGLE_1; a += 2) c.ram16(a, uint16_t(rng.next()));
  c.ram32(CAMERA_Z, depth(rng));
  c.ram32(PREV_Z, depth(rng));
  if (rng.one_in(4)) c.ram32(PREV_Y, rng.next() ^ 0x80000000);  // steps that wrap
}

// One view-rotation term: a doubled sine-table word, never 0x8000.
inline uint16_t term(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0x0000, 0x7FFF, 0x8001, 0x4000, 0xC000, 0x0002, 0xFFFE};
  if (rng.one_in(4)) return rng.pick(EDGES);
  uint16_t t = uint16_t(rng.next() & ~1u);
  return t == 0x8000 ? 0x8001 : t;
}

inline void terms(TwinCase &c, TwinRng &rng) {
  for (uint32_t a : {COS_A2, SIN_A2, COS_NEG_A1, SIN_NEG_A1}) c.ram16(a, term(rng));
}

// A point for the 3-D transform whose depth word is visible from \lo to
// \hi (signed). Mostly anywhere near the camera; else with the second
// rotation turned a quarter so that the depth follows dz alone (the high
// word of 2 x dz x 0x7FFF is dz - 1 above 0 and dz at or below it), aimed
// at the window's edges; else at the camera itself.
inline void point(TwinCase &c, TwinRng &rng, int lo, int hi) {
  record(c, rng);
  terms(c, rng);
  uint16_t cx = uint16_t(rng.next()), cy = uint16_t(rng.next()), cz = uint16_t(rng.next());
  c.ram16(CAMERA_X, cx);
  c.ram16(CAMERA_Y, cy);
  c.ram16(CAMERA_Z, cz);
  static constexpr int RANGES[] = {0x100, 0x1000, 0x8000};
  int range = rng.pick(RANGES);
  int dx = rng.range(-range, range - 1), dy = rng.range(-range, range - 1), dz = rng.range(-range, range - 1);
  switch (rng.below(4)) {
    case 0: {
      c.ram16(COS_A2, 0);
      c.ram16(SIN_A2, 0x7FFF);
      int edges[] = {lo - 1, lo, lo + 1, hi - 1, hi, hi + 1, 0, -1};
      int u = rng.pick(edges);
      dz = u > 0 ? u + 1 : u;
      break;
    }
    case 1:
      if (rng.one_in(4)) dx = dy = dz = 0;
      break;
    default:
      break;
  }
  c.d[0] = (rng.next() & 0xFFFF0000) | uint16_t(cx + dx);
  c.d[1] = (rng.next() & 0xFFFF0000) | uint16_t(cy + dy);
  c.d[2] = (rng.next() & 0xFFFF0000) | uint16_t(cz + dz);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The follow window's half width, 102 pixels.
constexpr int32_t WINDOW = 0x6600;

// The stage limits of the follow: near camera_x, wide, or crossed.
struct Limits {
  int32_t lo, hi;
};
inline Limits limits(TwinCase &c, TwinRng &rng, int32_t camera_x) {
  Limits l;
  if (rng.one_in(4)) {
    l = {camera_x - rng.range(0, 0x200000), camera_x + rng.range(0, 0x200000)};
  } else {
    l.lo = camera_x + rng.range(-2 * WINDOW, WINDOW);
    l.hi = rng.one_in(6) ? l.lo - rng.range(0, 0x800) : l.lo + rng.range(0, 3 * WINDOW);
  }
  c.ram32(CAMERA_X_MIN, uint32_t(l.lo));
  c.ram32(CAMERA_X_MAX, uint32_t(l.hi));
  return l;
}

// An x at an edge of the follow window around camera_x or of the stage
// limits, or anywhere near them.
inline int32_t window_x(TwinRng &rng, int32_t camera_x, int32_t lo, int32_t hi) {
  int32_t edges[] = {camera_x - WINDOW, camera_x + WINDOW, lo, hi};
  if (rng.one_in(2)) return rng.pick(edges) + rng.range(-1, 1);
  return camera_x + rng.range(-2 * WINDOW, 2 * WINDOW);
}

}  // namespace camera_cases
