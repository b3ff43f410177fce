// Cases of the curved beam: a beam record of 1 to 18 segments at depths
// in front of and behind the plane, its target near, at or beyond the
// beam's length, and for the drawing the running point, the window and
// the sprite room. Beams of 19 and 20 segments are left out: their length
// exceeds a word, and the ratio's word division then reads past its table.
#pragma once

#include <cmath>

#include "tests/game/twins/atan.h"
#include "tests/game/twins/beam.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/sine_cases.h"

namespace beam_cases {

constexpr uint32_t MAX_SEGMENTS = 18;
constexpr uint32_t TILE_WORDS = 0x0DF000;  // made-up tile words in free ROM

// The beam record in the enemy pool, every byte random to start with.
inline uint32_t record(TwinCase &c, TwinRng &rng) {
  uint32_t rec = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  for (uint32_t i = 0; i < 128; i += 4) c.ram32(rec + i, rng.next());
  c.a[4] = rec;
  return rec;
}

// The segment count: one (no division) often, else up to the largest kept.
inline uint16_t segments(TwinRng &rng) { return uint16_t(rng.one_in(4) ? 1 : rng.range(2, MAX_SEGMENTS)); }

// The depth divisor of z as the first frame takes it: 256 behind the plane.
inline uint16_t divisor(uint32_t z) { return int32_t(z) < 0 ? 256 : uint16_t((int32_t(z) >> 8) + 256); }

// A depth whose beam length 14 d e fits a word: at the plane, behind it,
// just in front, or one whose divisor wraps to 0 or below 256.
inline uint32_t depth(TwinRng &rng, uint16_t e) {
  uint32_t top = 65535 / (14 * e);  // the largest divisor kept
  for (;;) {
    uint32_t z;
    switch (rng.below(6)) {
      case 0: z = 0; break;
      case 1: z = 0x80000000u | rng.next(); break;
      case 2: z = 0x00FF0000u | rng.below(256); break;    // divisor 0
      case 3: z = 0x7FFFFF00u | rng.below(256); break;    // divisor 255
      default: z = uint32_t(rng.range(0, 0x4000)); break;
    }
    if (divisor(z) <= top) return z;
  }
}

// The bend terms of each segment count.
inline void bend_tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t i = 0; i < BEAM_MAX_SEGMENTS; i++) {
    c.rom16(BEAM_BENDS + 2 * i, uint16_t(rng.next()));
    c.rom32(BEAM_TURNS + 4 * i, rng.one_in(4) ? rng.next() : uint32_t(rng.range(0, 0x30000)));
  }
  for (uint32_t q = 0; q < BEAM_RATIO_STEPS; q++) c.rom16(BEAM_RATIOS + 2 * q, uint16_t(rng.next()));
}

// A beam before its frame: depth, segments, side, target and the terms
// the first frame sets, as it sets them; the list it queues into, the
// ground scroll, the tables.
inline void frame(TwinCase &c, TwinRng &rng) {
  uint32_t rec = record(c, rng);
  uint16_t e = segments(rng);
  uint32_t z = depth(rng, e);
  uint16_t d = divisor(z);
  c.ram32(rec + OBJ_POS_Z, z);
  c.ram16(rec + BEAM_SEGMENTS, e);
  c.ram16(rec + BEAM_MIRROR, rng.one_in(2) ? 0 : uint16_t(1 + rng.below(0xFFFF)));
  c.ram16(rec + BEAM_DIVISOR, d);
  c.ram32(rec + BEAM_LENGTH, uint32_t(uint16_t(14 * d)) * e);
  c.ram16(rec + BEAM_BEND, uint16_t(rng.next()));
  c.ram32(rec + BEAM_TURN, rng.next());
  bend_tables(c, rng);
  atan_cases::tables(c, rng);
  depth_list::list(c, rng);
  c.ram32(GROUND_SCROLL_DY, uint32_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x800, 0x800))));
  // The target at a distance in proportion to the beam's length: on the
  // beam, near its end on both sides, beyond it, or nowhere in particular.
  int32_t x = rng.range(-0x100000, 0x100000), y = rng.range(-0x100000, 0x100000);
  c.ram32(rec + OBJ_POS_X, uint32_t(x));
  c.ram32(rec + OBJ_POS_Y, uint32_t(y));
  static constexpr double SCALES[] = {0.0, 0.5, 0.97, 1.03, 1.5, 3.0};
  double length = 14.0 * (d ? d : 256) * e * (rng.one_in(2) ? rng.pick(SCALES) : rng.below(1000) / 500.0);
  double a = rng.below(1024) * 3.14159265358979 / 512;
  uint32_t target = 0x40B000 + 8 * rng.below(64);
  c.ram32(target, uint32_t(x + int32_t(length * std::cos(a))));
  c.ram32(target + 4, uint32_t(y + int32_t(length * std::sin(a))));
  c.ram32(rec + BEAM_TARGET, target);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A beam to draw: its angles, divisor (0 and negative among them),
// position on and around the screen, the sprite output pointer with room
// above the list limit for all, some or none of its segments, the sine
// table (now and then of distinct words) and the segment rows.
inline void drawing(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t DIVISORS[] = {0, 1, 255, 256, 257, 0x8000, 0xFFFF};
  uint32_t rec = record(c, rng);
  uint16_t e = uint16_t(rng.one_in(4) ? 1 : rng.range(2, BEAM_MAX_SEGMENTS));
  uint16_t d = rng.one_in(4) ? rng.pick(DIVISORS) : uint16_t(rng.range(200, 600));
  c.ram16(rec + BEAM_SEGMENTS, e);
  c.ram16(rec + BEAM_DIVISOR, d);
  c.ram16(rec + BEAM_AIM, uint16_t(rng.below(0x4000)));
  c.ram16(rec + BEAM_OFFSET, uint16_t(rng.one_in(2) ? rng.next() : rng.range(-0x800, 0x800)));
  c.ram16(rec + BEAM_STEP, uint16_t(rng.one_in(2) ? rng.next() : rng.range(-0x400, 0x400)));
  uint32_t camera = rng.next();
  c.ram32(CAMERA_X, camera);
  int32_t scale = d && d < 0x8000 ? d : 256;
  // Mostly well inside the window, now and then at its edges or beyond.
  int32_t reach = rng.one_in(4) ? 2 : 1;
  c.ram32(rec + OBJ_POS_X, camera + uint32_t(rng.range(-60 * reach, 60 * reach) * scale + rng.range(0, 255)));
  c.ram32(rec + OBJ_POS_Y, uint32_t(rng.range(-90 * reach, 90 * reach) * scale + rng.range(0, 255)));
  if (rng.one_in(8)) c.ram32(rec + OBJ_POS_Y, rng.next());  // a quotient that does not fit
  uint32_t out = 0x600000 + 16 * rng.range(2 * BEAM_MAX_SEGMENTS, 0x800);
  c.a[0] = out;
  static constexpr int32_t ROOM[] = {0, 1, -1, 16, -16};
  int32_t room = 16 * int32_t(e);
  if (rng.one_in(4)) room += rng.pick(ROOM);
  else room = rng.one_in(6) ? rng.range(0, room) : room + rng.range(1, 64);
  c.ram32(SPRITE_LIST_LIMIT, uint32_t(int32_t(out) - room));
  if (rng.one_in(4)) sine_table(c, rng);
  else atan_cases::tables(c, rng);
  for (uint32_t k = 0; k < 32; k++) {
    c.rom32(BEAM_ROWS + 8 * k, rng.next());
    c.rom32(BEAM_ROWS + 8 * k + 4, TILE_WORDS + 2 * k);
    c.rom16(TILE_WORDS + 2 * k, uint16_t(rng.next()));
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace beam_cases
