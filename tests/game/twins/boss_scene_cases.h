// Case helpers for the boss's body as every state's tail meets it: the
// body's record, the depth emitter's arithmetic, the lock-on below the
// plane, the side parts and the boxes about the body.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "tests/game/twins/arms_cases.h"
#include "tests/game/twins/boss.h"
#include "tests/game/twins/bullets_cases.h"
#include "tests/game/twins/lasers.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/sides_cases.h"
#include "tests/game/twins/twin.h"

namespace boss_scene {

constexpr uint32_t LIMB_SLOTS[] = {240, 312, 384, 432, 480, 528};  // guns, shoulders, arms
constexpr uint32_t WING_SLOTS[] = {704, 576, 608, 640, 672};       // the beam and the wing pieces
// The hit-point words of the part-loss mask, in its bit order.
constexpr uint32_t LOSS_WORDS[] = {242, 314, 386, 434, 482, 530, 146, 194};
constexpr uint16_t LASER_FLOOR = 1979;
constexpr uint32_t LOCK_COLUMN = 6;  // the lock box's size in the zoom row

// Each shot's amount is kept this small, so that no frame's shots can take
// the body (or an intact side part) below 0: an entry hits at most twice.
constexpr uint16_t SHOT_AMOUNT_MOST = 15;
constexpr int32_t FRAME_DAMAGE_MOST = 2 * SHOT_AMOUNT_MOST * SHOT_BOX_MAX;

// The body as a case sets it up.
struct Body {
  uint32_t rec;
  int32_t x, y;  // where the body is drawn (after the state's step and the movement, roughly)
  uint32_t z;    // its depth when drawn
  bool table;    // the shot table holds entries
  uint32_t camera;
};

// Whether the body reaches its lock-on alive: alive at entry, or brought
// back to the laser floor by a strike.
inline bool may_lock(const TwinCase &c, const Body &b) {
  if (int16_t(arms_cases::written(c, b.rec + BOSS_HIT_POINTS, 2)) >= 0) return true;
  bool harmless = arms_cases::written(c, b.rec + BOSS_HARMLESS, 1) != 0;
  return !harmless && arms_cases::damage(c, b.rec + LOCK_AREA) != 0;
}

// A 68k divs.w: false when the quotient does not fit a word.
inline bool divs(uint32_t dividend, int16_t divisor, int16_t &quotient) {
  int32_t q = int32_t(dividend) / divisor;
  if (q < -32768 || q > 32767) return false;
  quotient = int16_t(q);
  return true;
}

// The depth emitter as the body meets it.
struct Depth {
  uint32_t d2;
  int16_t count;
  bool taken = false;
  int16_t divisor = 0;
  uint16_t x = 0, y = 0;
};

inline void depth_step(Depth &s, uint32_t dx, uint32_t y) {
  s.taken = false;
  if (s.count > 126) {
    s.d2 = (s.d2 & 0xFFFF0000) | 0xFFFF;
    s.x = s.y = 0x7FF;
    return;
  }
  uint32_t shifted = uint32_t(int32_t(s.d2) >> 8);
  s.d2 = (shifted & 0xFFFF0000) | uint16_t(shifted + 256);
  s.divisor = int16_t(s.d2);
  if (s.divisor <= 0) {
    s.d2 |= 0xFFFF;
    s.x = s.y = 0x7FF;
    return;
  }
  int16_t q;
  s.x = divs(dx, s.divisor, q) ? uint16_t(q) : uint16_t(dx);
  s.y = divs(y, s.divisor, q) ? uint16_t(q) : uint16_t(y);
  s.count++;
  s.taken = true;
}

// The box x + left .. x + right, y + top .. y + bottom about the body, its
// sums wrapping as the 68k's do.
inline bullet_cases::Box box_about(int32_t x, int32_t y, int32_t left, int32_t right, int32_t top, int32_t bottom) {
  const auto at = [](int32_t v, int32_t d) { return int32_t(uint32_t(v) + uint32_t(d)); };
  return {{at(x, left), at(x, right), at(y, top), at(y, bottom)}};
}

// Both depth emissions of the body below the plane, and the lock-on of a
// body that reaches it alive: the list's count, the zoom bytes of the
// divisors, the lock box's size, the served player's sight about the
// screen point the second emission leaves.
inline void below_plane(TwinCase &c, TwinRng &rng, const Body &b, uint32_t camera, bool locks) {
  static constexpr int16_t NEAR_FULL[] = {-1, 0, 125, 126, 127, 128, 0x7FFF, -2};
  int16_t count = locks ? int16_t(rng.range(-1, 100))
                        : int16_t(rng.one_in(2) ? rng.pick(NEAR_FULL) : rng.range(-1, 127));
  uint32_t at = uint32_t(std::clamp<int16_t>(count, 0, 127));
  c.ram16(DEPTH_COUNT, uint16_t(count));
  c.ram32(DEPTH_KEY_PTR, 0x405800u + 4u * at);
  c.ram32(DEPTH_REQUEST_PTR, 0x406000u + REQUEST_BYTES * at);
  Depth first{b.z, count};
  depth_step(first, uint32_t(b.x) - camera, uint32_t(b.y));
  uint8_t row = uint8_t(rng.next());
  if (first.taken && first.divisor < DEPTH_ZOOM_BYTES) c.rom8(DEPTH_ZOOM_TABLE + uint32_t(first.divisor), row);
  Depth second = first;
  second.d2 = b.z;
  depth_step(second, uint32_t(b.x) - camera, uint32_t(b.y));
  if (second.taken && second.divisor < DEPTH_ZOOM_BYTES) {
    row = uint8_t(rng.next());
    c.rom8(DEPTH_ZOOM_TABLE + uint32_t(second.divisor), row);
  }
  if (!locks) return;
  // The lock test leaves d4 as no reading fixes, and the parts' sprites
  // take its bits 8-15 into their zoom words (and its low byte where the
  // depth list refuses them): the lock box's size word keeps them 0, as the
  // caller keeps them on the way in, and the list has room for every part.
  std::array<uint16_t, 32> sizes = locks_cases::zoom_row(c, rng, row);
  sizes[LOCK_COLUMN] = uint16_t(rng.below(512));
  c.rom16(ZOOM_ROWS + ZOOM_ROW_BYTES * row + 2 * LOCK_COLUMN, sizes[LOCK_COLUMN]);
  c.d[4] &= 0xFFFF00FF;
  locks_cases::sight_about(c, rng, second.x, second.y, uint16_t(sizes[LOCK_COLUMN] / 2));
  // With both players measured d4.w comes from the target choice as the
  // first distance: then no player may lock.
  if ((arms_cases::written(c, PLAYERS_TARGETABLE, 1) & 3) == 3)
    for (uint32_t player : {PLAYER_1, PLAYER_2}) c.ram8(player + NO_LOCK, uint8_t(1 + rng.below(255)));
}

// Which side parts may stand on the players' plane (in a third of the
// cases); one that may not is kept off it.
struct SidesOnPlane {
  bool left, right;
};
constexpr SidesOnPlane BOTH_SIDES{true, true}, RIGHT_SIDE{false, true}, NO_SIDE{false, false};

// The side parts, which run every frame: attached or slid out, intact or
// lost, at the offsets of their slide. On the plane an intact side part
// outlasts any frame's shots.
inline void sides(TwinCase &c, TwinRng &rng, const Body &b, SidesOnPlane may) {
  for (int dir : {-1, 1}) {
    uint32_t s = b.rec + (dir < 0 ? SIDE_LEFT : SIDE_RIGHT);
    c.ram16(s + PART_STATUS, rng.one_in(3) ? SIDE_SLID_OUT : SIDE_ATTACHED);
    c.ram32(s + PART_ROUTINE, dir < 0 ? SIDE_BODY_LEFT : SIDE_BODY_RIGHT);
    c.ram16(s + PART_FLASH, arms_cases::flash(rng));
    for (uint32_t i = 0; i < 3; i++) c.ram32(s + SIDE_POS + 4 * i, rng.next());
    for (uint32_t i = 0; i < 3; i++) c.ram32(s + SIDE_VEL + 4 * i, rng.one_in(2) ? 0 : rng.next());
    c.ram32(s + SIDE_OFFSET, uint32_t(sides_cases::offset_x(rng, dir)));
    c.ram32(s + SIDE_OFFSET + 4, rng.one_in(2) ? 0 : uint32_t(rng.range(-0x1000, 0x1000)));
    uint32_t oz = uint32_t(sides_cases::offset_z(rng));
    if (dir < 0 ? may.left : may.right) {
      if (rng.one_in(3)) oz = uint32_t(-int32_t(b.z));
    } else {
      if (b.z + oz == 0) oz = b.z == uint32_t(-SIDE_DEPTH) ? 1 : SIDE_DEPTH;
      if (arms_cases::written(c, s + SIDE_POS + 8, 4) == 0) c.ram32(s + SIDE_POS + 8, SIDE_DEPTH);
    }
    c.ram32(s + SIDE_OFFSET + 8, oz);
    static constexpr uint16_t LOST[] = {0xFFFF, 0x8000, 0xFFF0};
    static constexpr uint16_t SMALL[] = {SIDE_HIT_POINTS, 0, 1, 16};
    uint16_t hp;
    if (rng.one_in(3))
      hp = rng.one_in(2) ? rng.pick(LOST) : uint16_t(0x8000 | rng.next());
    else if (b.z + oz == 0 && b.table)
      hp = uint16_t(rng.range(FRAME_DAMAGE_MOST, 0x7FFF));
    else
      hp = rng.one_in(2) ? rng.pick(SMALL) : uint16_t(rng.below(0x8000));
    c.ram16(s + PART_HP, hp);
  }
}

}  // namespace boss_scene
