// Cases of the objects on the zoomed ground layer: the layer's origin and
// divisor (0 now and then, quotients that overflow), the camera, the layer
// list near full or not and its sprite offsets, which put the sprite at the
// screen lines the routines test, the lasers locked on the object (striking
// or not) and the lock-on test around where it is drawn.
#pragma once

#include <initializer_list>

#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/zoomed_layer.h"

namespace zoomed_layer_cases {

// A 24.8 value on the layer: divided by the divisor as the 68k divides (an
// overflowing quotient keeps the value), the value itself at divisor 0.
inline int16_t projected(int32_t v, int16_t s) {
  if (s == 0) return int16_t(v);
  int32_t q = v / s;
  return q < -32768 || q > 32767 ? int16_t(v) : int16_t(q);
}

// The layer's origin and divisor, the camera; returns the divisor. With
// `nonzero` the divisor is never 0 and never negative.
inline int16_t layer(TwinCase &c, TwinRng &rng, bool nonzero) {
  c.ram32(ZL_CAMERA_Y, uint32_t(rng.range(-0x100000, 0x100000)));
  c.ram32(ZL_CAMERA_X, uint32_t(rng.range(-0x100000, 0x100000)));
  c.ram32(ZL_ORIGIN_Y, uint32_t(rng.range(-0x100000, 0x100000)));
  static constexpr int16_t SCALES[] = {0, 1, 2, 3, 256, -2, 0x7FFF};
  int16_t s = rng.one_in(2) ? rng.pick(SCALES) : int16_t(rng.range(1, 0x300));
  if (nonzero && s <= 0) s = int16_t(rng.range(1, 0x300));
  c.ram16(ZL_SCALE, uint16_t(s));
  return s;
}

// An object record of the enemy pool in a4, in use, with its world
// position (now and then far out, where the quotients overflow), colour
// and sprite.
inline uint32_t object(TwinCase &c, TwinRng &rng) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  c.ram16(rec + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  c.ram32(rec + OBJ_POS_X, rng.one_in(8) ? rng.next() : uint32_t(rng.range(-0x200000, 0x200000)));
  c.ram32(rec + ZL_GROUND_Y, rng.one_in(8) ? rng.next() : uint32_t(rng.range(-0x200000, 0x200000)));
  for (uint32_t f : {OBJ_POS_Y, OBJ_POS_Z}) c.ram32(rec + f, rng.next());
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.ram32(rec + ZL_SPRITE, 0x0C0000 | (rng.next() & 0xFFFE));
  return rec;
}

// A screen line: one of `edges` (the lines a routine tests and their
// neighbours) or any on or near the screen.
inline int16_t line(TwinRng &rng, std::initializer_list<int> edges) {
  if (rng.one_in(2)) return int16_t(*(edges.begin() + rng.below(uint32_t(edges.size()))));
  return int16_t(rng.range(-300, 300));
}

// The layer list (empty to full) and the sprite offsets that draw the
// layer point (lx, ly) at screen y `sy`, x anywhere near the screen.
// Returns the screen point (the list may refuse it: then 2047 both).
struct Point {
  int16_t x, y;
};
inline Point drawn_at(TwinCase &c, TwinRng &rng, int16_t lx, int16_t ly, int16_t sy) {
  emitter_cases::offset(c, rng, 3);
  int16_t sx = int16_t(rng.range(-200, 200));
  const uint32_t block = LAYER_BLOCK + 3 * LAYER_BLOCK_STEP;
  c.ram16(block + LAYER_SPRITE_OFFSET_X, uint16_t(sx - lx));
  c.ram16(block + LAYER_SPRITE_OFFSET_Y, uint16_t(sy - ly));
  return {sx, sy};
}

// The sight of both players about the screen point (sx, sy) for a box of
// half size `half`: missing it by one, touching it, overlapping it.
inline void sight_about(TwinCase &c, TwinRng &rng, int16_t sx, int16_t sy, uint16_t half) {
  for (uint32_t player : {PLAYER_1, PLAYER_2})
    for (int axis = 0; axis < 2; axis++) {
      int32_t at = axis ? sy : sx, lo, hi;
      switch (rng.below(5)) {
        case 0: lo = at + half + rng.range(0, 1), hi = lo + rng.range(0, 60); break;
        case 1: hi = at - half - rng.range(0, 1), lo = hi - rng.range(0, 60); break;
        case 2: lo = at - rng.range(0, 40), hi = at + rng.range(0, 40); break;
        default: lo = at - half - rng.range(0, 40), hi = at + half + rng.range(0, 40); break;
      }
      c.ram16(player + (axis ? SIGHT_TOP : SIGHT_LEFT), uint16_t(lo));
      c.ram16(player + (axis ? SIGHT_BOTTOM : SIGHT_RIGHT), uint16_t(hi));
    }
}

// No laser locked on the lock area at `area` strikes: no masks, no strike
// words, or nobody targetable.
inline void no_strike(TwinCase &c, TwinRng &rng, uint32_t area) {
  switch (rng.below(3)) {
    case 0:
      c.ram8(area, 0);
      c.ram8(area + LOCK_MASK_2, 0);
      break;
    case 1:
      for (int p = 0; p < 2; p++)
        for (int k = 0; k < LASER_COUNT; k++) c.ram16(lasers_cases::laser(p, k) + LASER_STRIKE, 0);
      break;
    default: c.ram8(PLAYERS_TARGETABLE, 0); break;
  }
}

// The lasers on the object's lock area (+60) and the lock-on test of zoom
// row `row`, column `column` about the screen point; with `strike` locked
// lasers may strike.
inline void lasers(TwinCase &c, TwinRng &rng, uint32_t rec, Point at, uint8_t row, uint32_t column, bool strike) {
  locks_cases::test(c, rng, rec + LOCK_AREA, true);
  lasers_cases::strikes(c, rng);
  std::array<uint16_t, 32> sizes = locks_cases::zoom_row(c, rng, row);
  sizes[column] = uint16_t(rng.below(128));
  c.rom16(ZOOM_ROWS + ZOOM_ROW_BYTES * row + 2 * column, sizes[column]);
  if (!rng.one_in(4)) sight_about(c, rng, at.x, at.y, uint16_t(sizes[column] / 2));
  if (!strike) no_strike(c, rng, rec + LOCK_AREA);
}

// A ground object drawn from its layer point: the layer, the object with a
// layer point of its own (projected from its position, or any), drawn at
// screen y `sy`, and its lasers (lock size `column`).
inline uint32_t drawn(TwinCase &c, TwinRng &rng, int16_t sy, uint32_t column, bool strike) {
  layer(c, rng, false);
  uint32_t rec = object(c, rng);
  int16_t lx = int16_t(rng.next()), ly = int16_t(rng.next());
  c.ram16(rec + ZL_LAYER_X, uint16_t(lx));
  c.ram16(rec + ZL_LAYER_Y, uint16_t(ly));
  Point at = drawn_at(c, rng, lx, ly, sy);
  lasers(c, rng, rec, at, 0, column, strike);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return rec;
}

// The request routine an object names: either of the two layer requests.
inline uint32_t request(TwinRng &rng) { return rng.one_in(2) ? ZL_LAYER_REQUEST : ZL_LAYER_REQUEST_B; }

}  // namespace zoomed_layer_cases

namespace zoomed_layer_cases {

// The debris pieces' state words: all free, all active, the first k free,
// or each either way; free ones of any negative long, active ones 0 or now
// and then another non-negative word.
inline void pieces(TwinCase &c, TwinRng &rng, uint32_t rec) {
  uint32_t kind = rng.below(4), k = rng.below(17);
  for (uint32_t i = 0; i < 16; i++) {
    bool free = kind == 0 ? true : kind == 1 ? false : kind == 2 ? i < k : rng.one_in(2);
    uint32_t at = rec + ZL_PIECES + ZL_PIECE_BYTES * i;
    if (free)
      c.ram32(at, rng.one_in(3) ? 0xFFFFFFFF : rng.one_in(2) ? 0x80000000 : rng.next() | 0x80000000);
    else
      c.ram32(at, (rng.one_in(3) ? uint32_t(rng.below(0x8000)) << 16 : 0) | (rng.next() & 0xFFFF));
    for (uint32_t f = 4; f < ZL_PIECE_BYTES; f += 4) c.ram32(at + f, rng.next());
  }
}

// R rotated right by n (modulo 32), as the 68k rotates.
inline uint32_t ror(uint32_t r, uint32_t n) {
  n &= 31;
  return n ? r >> n | r << (32 - n) : r;
}

// An offset scaled by a shift word as the piece placement scales it.
inline int32_t scaled(int32_t v, uint16_t s) {
  int16_t w = int16_t(s);
  if (w == 0) return v;
  if (w > 0) return (w & 63) >= 32 ? 0 : int32_t(uint32_t(v) << (w & 63));
  uint32_t n = uint16_t(-w) & 63;
  return v >> (n > 31 ? 31 : n);
}

// A shift word: mostly the destruction's 1, none, left or right by a few,
// by 32 or more either way.
inline uint32_t shift(TwinRng &rng) {
  static constexpr int16_t SHIFTS[] = {1, 1, 1, 0, 2, -1, -3, 31, 32, 40, 64, -31, -32, -40, -0x8000};
  return (rng.next() & 0xFFFF0000) | uint16_t(rng.one_in(4) ? int16_t(rng.next()) : rng.pick(SHIFTS));
}

}  // namespace zoomed_layer_cases
