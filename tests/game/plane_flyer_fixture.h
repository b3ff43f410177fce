// A homing or path flyer on a quiet board (no shots, nobody targetable or
// in play, empty sprite lists), with a sine table of its own and the
// direction tables pinned where a case needs a given direction and
// distance between two points.
#pragma once

#include <cmath>
#include <cstdint>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace plane_flyer {

inline constexpr uint32_t FLYER = 0x414508;
inline constexpr uint32_t STATE = FLYER + 4, POS_X = FLYER + 8, POS_Y = FLYER + 12, POS_Z = FLYER + 16;
inline constexpr uint32_t GROUND_Y = FLYER + 20, VEL_X = FLYER + 24, VEL_Y = FLYER + 28, VEL_Z = FLYER + 32;
inline constexpr uint32_t SCREEN_X = FLYER + 36, SCREEN_Y = FLYER + 38, HIT_POINTS = FLYER + 54;
inline constexpr uint32_t HEADING = FLYER + 56, HIT_FLASH = FLYER + 58, LOCKS = FLYER + 60;
inline constexpr uint32_t ATTR = FLYER + 70, TIMER = FLYER + 96, COURSE = FLYER + 114;
inline constexpr uint32_t COURSE_TARGET = FLYER + 116, TRAIL_LONG = FLYER + 119, GOAL_X = FLYER + 120;
inline constexpr uint32_t GOAL_Y = FLYER + 124, TRAIL_X = FLYER + 128, TRAIL_Y = FLYER + 132;
inline constexpr uint32_t TRAIL_Z = FLYER + 136;

inline constexpr uint32_t SINE = 0x9EF6, DIRECTIONS = 0xB9E0;
inline constexpr uint32_t CAMERA_X = 0x405698, CAMERA = gun_flyer::CAMERA;
inline constexpr uint32_t FLAT_G = 0x407F7C, FLAT_G_FIRST = 0x407F84;
inline constexpr uint32_t RNG = 0x4000F6;

// 16384 x the sine of a over 256 steps, for 320 entries.
inline int16_t sine_word(unsigned a) {
  return int16_t(std::lround(16384.0 * std::sin(a * 6.283185307179586 / 256.0)));
}
// speed x the table word x 4 >> 16, as a velocity target.
inline int32_t component(int16_t speed, int16_t word) { return int32_t(uint32_t(speed * word) << 2) >> 16; }
inline int32_t along_x(uint8_t a, int16_t speed) { return component(speed, sine_word(a + 64u)); }
inline int32_t along_y(uint8_t a, int16_t speed) { return component(speed, sine_word(a)); }

// v + (target - v) >> shift.
inline int32_t eased(int32_t v, int32_t target, unsigned shift) { return v + ((target - v) >> shift); }

class Board {
 public:
  Board() {
    gun_flyer::quiet_world(b);
    for (unsigned a = 0; a < 320; a++) b.rom16(SINE + 2 * a, uint16_t(sine_word(a)));
    b.fill(FLYER, 384, 0);
    b.poke16(FLYER, 5);
    b.poke16(FLYER + 2, 1);  // odd: off the ground layer on even frames
    b.poke16(HIT_FLASH, 0xFFFF);
    b.poke16(HIT_POINTS, 20);
    b.poke16(ATTR, 28);
  }

  // The flyer at screen (sx, sy) on the players' plane, its trailing point on it.
  void at(int16_t sx, int16_t sy) {
    b.poke32(POS_X, CAMERA + uint32_t(sx * 256));
    b.poke32(POS_Y, uint32_t(sy * 256));
    b.poke32(POS_Z, 0);
    b.poke32(TRAIL_X, b.peek32(POS_X));
    b.poke32(TRAIL_Y, b.peek32(POS_Y));
    b.poke32(TRAIL_Z, 0);
  }

  // The direction tables made to give `dir` from (x1, y1) to (x2, y2),
  // 24.8 longs with x2 >= x1 and y2 >= y1, as the direction routine of
  // longs finds it.
  void direction_between(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2, uint8_t dir) {
    tvn_ctx_t c = b.context(0x00AFA4);
    c.d[0] = x1, c.d[1] = y1, c.d[2] = x2, c.d[3] = y2;
    b.call(Kr_00AFA4, c);
    b.rom8(DIRECTIONS + uint16_t(c.d[2]), dir);
  }

  // The word routine's result for the screen offset (dx, 0), dx > 0: the
  // direction `dir` and the distance r, which must be a multiple of the
  // routine's scale there.
  void offset_reads(int16_t dx, uint8_t dir, uint16_t r) {
    tvn_ctx_t c = b.context(0x00A6EA);
    c.d[0] = 0, c.d[1] = 0, c.d[2] = uint16_t(dx), c.d[3] = 0;
    b.call(Kr_00A6EA, c);
    const uint32_t entry = uint16_t(c.d[2]);
    b.rom8(DIRECTIONS + 1 + entry, 1);
    c = b.context(0x00A6EA);
    c.d[0] = 0, c.d[1] = 0, c.d[2] = uint16_t(dx), c.d[3] = 0;
    b.call(Kr_00A6EA, c);
    const uint16_t scale = uint16_t(c.d[1]);
    b.rom8(DIRECTIONS + entry, dir);
    b.rom8(DIRECTIONS + 1 + entry, uint8_t(r / scale));
  }

  tvn_ctx_t context(uint32_t entry) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = FLYER;
    return c;
  }
  int run(tvn_native_fn fn, uint32_t state) {
    b.poke32(STATE, state);
    tvn_ctx_t c = context(state);
    return b.call(fn, c).rc;
  }

  RoutineBoard b;
};

}  // namespace plane_flyer
