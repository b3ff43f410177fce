// The game's table-driven geometry, written once for the routines that share
// it: sine and cosine of a 10-bit angle and the direction and distance
// between two points, all looked up in ROM tables.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::geo {

// ---- Sine and cosine ----------------------------------------------------------

// T[k], k = 0..256, a quarter turn; T[256 - i] is read backwards from its end.
inline constexpr uint32_t SINE_TABLE = 0x00A46C;
inline constexpr uint32_t SINE_TABLE_END = 0x00A66C;

// Quadrant q of the angle for sine is quadrant q + 1 for cosine.
inline int sine_of_quadrant(q7mem_t *m, tvn_ctx_t *c, unsigned quadrant) {
  uint32_t i = c->d[0] & 0xFF;
  bool backwards = quadrant & 1;  // quadrants 1 and 3 run from the top
  bool negative = quadrant & 2;
  c->a[0] = backwards ? SINE_TABLE_END : SINE_TABLE;
  uint16_t t = rd16(m, backwards ? c->a[0] - 2 * i : c->a[0] + 2 * i);
  if (negative) t = uint16_t(-t);
  c->d[0] = sx16(t);
  cc_logic<32>(c, c->d[0]);  // it ends with EXT.L
  return rts(c);
}

// ---- Direction and distance -------------------------------------------------

// 64 x 64 entries {first-quadrant direction byte, distance byte}.
inline constexpr uint32_t DIRECTION_TABLE = 0x00B9E0;
inline constexpr uint32_t DISTANCE_WORDS = 0x00B804;

// Per-quadrant word tables indexed by the size index, in the order
// {dx >= 0, dy >= 0}, {dx < 0, dy >= 0}, {dx < 0, dy < 0}, {dx >= 0, dy < 0}.
struct quadrant_tables {
  uint32_t base[4];
};
inline constexpr quadrant_tables DIRECTION_AND_DISTANCE = {{0x00A71C, 0x00A92E, 0x00AB78, 0x00ADA8}};
inline constexpr quadrant_tables DIRECTION_ONLY = {{0x00AFFE, 0x00B1DC, 0x00B3F2, 0x00B5EE}};

// What a routine leaves in D0, D1 and A0 besides the common part.
enum class output {
  direction_and_distance,  // D0.w = table high byte : direction, D1 = distance
  direction_only,          // D0.w = table word, low byte the direction; D1 = l from k >= 16
  distance_only,           // D0.w = distance word, D1 = distance
};

// The first-quadrant direction o turned into quadrant q (0 along +x, 64
// along +y, 256 per turn).
constexpr uint8_t turn(unsigned q, uint8_t o) {
  switch (q) {
    case 0: return o;
    case 1: return uint8_t(-o - 128);
    case 2: return uint8_t(o - 128);
    default: return uint8_t(-o);
  }
}

// Points far apart: the magnitudes stay in D2 and D3.
inline constexpr uint16_t FAR_LIMIT = 8191;

// The common part, with D2 and D3 holding the differences (long routines:
// shifted to screen units) and their magnitudes in the low words.
template <output Out>
int look_up(q7mem_t *m, tvn_ctx_t *c, bool x_negative, bool y_negative) {
  uint16_t ax = uint16_t(c->d[2]), ay = uint16_t(c->d[3]);
  uint16_t big = uint16_t((ax > ay ? ax : ay) + 64);
  if (big > FAR_LIMIT) {
    c->d[0] = c->d[1] = 0xFFFFFFFF;
    c->a[0] = DIRECTION_TABLE;
    cc_logic<32>(c, c->d[0]);
    return rts(c);
  }
  unsigned k = big >> 6;  // 1..127
  unsigned e = 0;         // floor(log2 k)
  while (k >> (e + 1)) e++;
  uint16_t l = uint16_t(1u << e);

  // Both magnitudes rounded to the nearest multiple of the scale 2l.
  uint16_t row = uint16_t(((ay + l) << (6 - e)) & ~0x7F);
  uint16_t entry = uint16_t(row + (((ax + l) >> e) & ~1));
  w(c->d[3]) = row;
  w(c->d[2]) = entry;

  unsigned quadrant = x_negative ? (y_negative ? 2 : 1) : (y_negative ? 3 : 0);
  uint8_t direction = turn(quadrant, rd8(m, DIRECTION_TABLE + entry));
  uint32_t distance = uint32_t(rd8(m, DIRECTION_TABLE + 1 + entry)) << (e + 1);

  if constexpr (Out == output::direction_and_distance) {
    uint16_t t = rd16(m, DIRECTION_AND_DISTANCE.base[quadrant] + 2 * k);
    w(c->d[0]) = uint16_t((t & 0xFF00) | direction);
    c->d[1] = distance;
    c->a[0] = DIRECTION_TABLE + 1 + entry;
  } else if constexpr (Out == output::direction_only) {
    w(c->d[0]) = rd16(m, DIRECTION_ONLY.base[quadrant] + 2 * k);
    b(c->d[0]) = direction;
    if (k >= 16) c->d[1] = l;
    c->a[0] = DIRECTION_TABLE;
  } else {
    w(c->d[0]) = rd16(m, DISTANCE_WORDS + 2 * k);
    c->d[1] = distance;
    c->a[0] = DIRECTION_TABLE;
  }
  cc_logic<16>(c, c->d[0]);
  return rts(c);
}

// Point 1 in D0, D1 and point 2 in D2, D3 as 24.8 longs: the differences
// shifted to screen units, their low words negated where negative.
template <output Out>
int look_up_longs(q7mem_t *m, tvn_ctx_t *c) {
  int32_t dx = int32_t(c->d[2] - c->d[0]) >> 8, dy = int32_t(c->d[3] - c->d[1]) >> 8;
  c->d[2] = uint32_t(dx);
  c->d[3] = uint32_t(dy);
  if (dx < 0) w(c->d[2]) = uint16_t(-uint16_t(dx));
  if (dy < 0) w(c->d[3]) = uint16_t(-uint16_t(dy));
  return look_up<Out>(m, c, dx < 0, dy < 0);
}

// The same with screen words: only the low words take part.
template <output Out>
int look_up_words(q7mem_t *m, tvn_ctx_t *c) {
  int16_t dx = int16_t(c->d[2] - c->d[0]), dy = int16_t(c->d[3] - c->d[1]);
  w(c->d[2]) = uint16_t(dx < 0 ? -dx : dx);
  w(c->d[3]) = uint16_t(dy < 0 ? -dy : dy);
  return look_up<Out>(m, c, dx < 0, dy < 0);
}

}  // namespace kr::geo
