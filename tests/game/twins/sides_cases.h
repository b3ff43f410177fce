// Cases of the boss's side parts: the part on the players' plane or off
// it, intact or lost, the boss standing or not, its box among the shots
// and the ships (the shots' damage never takes an intact part below 0:
// that loss is not carried), the boss's hit points about 0 for a lost
// part's damage, flashes at each value; the slide-out's speeds and offsets
// about the overshoot limit, the settle about its end, the depth offset
// about 0.
#pragma once

#include "tests/game/twins/arms_cases.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/hitbox_cases.h"

namespace sides_cases {

constexpr uint16_t SHOT_DAMAGE_MOST = 63;
constexpr uint16_t FRAME_DAMAGE_MOST = 2 * SHOT_DAMAGE_MOST * SHOT_BOX_MAX;  // both beams of each entry

// The x offset: the set-up's, the settled one, any between and beyond.
inline int32_t offset_x(TwinRng &rng, int dir) {
  static constexpr int32_t FIGURES[] = {SIDE_REACH, SIDE_SETTLED, SIDE_OVERSHOOT, SIDE_OVERSHOOT + 1, 0};
  return dir * (rng.one_in(2) ? rng.pick(FIGURES) : rng.range(SIDE_REACH - 0x200, SIDE_OVERSHOOT + 0x200));
}

// The depth offset: the set-up's, 0, the slide's steps, any.
inline int32_t offset_z(TwinRng &rng) {
  static constexpr int32_t FIGURES[] = {SIDE_DEPTH, 0, 0, 1, 1608, 336, 409, -1};
  return rng.one_in(2) ? rng.pick(FIGURES) : rng.range(0, SIDE_DEPTH);
}

// The side part at `slot` of the boss in a4 (`dir` its side) and its world.
inline uint32_t side(TwinCase &c, TwinRng &rng, uint32_t slot, int dir) {
  uint32_t rec = arms_cases::boss(c, rng);
  uint32_t at = rec + slot;
  int32_t ox = offset_x(rng, dir), oy = rng.one_in(2) ? 0 : rng.range(-0x1000, 0x1000), oz = offset_z(rng);
  c.ram32(at + SIDE_OFFSET, uint32_t(ox));
  c.ram32(at + SIDE_OFFSET + 4, uint32_t(oy));
  c.ram32(at + SIDE_OFFSET + 8, uint32_t(oz));
  // The body: on the plane with the part (often), at z 0, or anywhere.
  int32_t bx = rng.range(-0x400000, 0x400000), by = rng.range(-0x20000, 0x20000);
  int32_t bz = rng.one_in(2) ? -oz : rng.one_in(2) ? 0 : int32_t(depth_list::depth(rng));
  c.ram32(rec + OBJ_POS_X, uint32_t(bx));
  c.ram32(rec + OBJ_POS_Y, uint32_t(by));
  c.ram32(rec + OBJ_POS_Z, uint32_t(bz));
  for (uint32_t i = 0; i < 3; i++) c.ram32(at + SIDE_POS + 4 * i, rng.next());
  c.ram32(at + SIDE_VEL, uint32_t(rng.range(-0x200, 0x200)));
  c.ram32(at + SIDE_VEL + 4, rng.next());
  c.ram32(at + SIDE_VEL + 8, uint32_t(rng.range(0, 0x200)));
  c.ram16(at + PART_STATUS, rng.one_in(2) ? SIDE_ATTACHED : rng.one_in(2) ? SIDE_SLID_OUT : uint16_t(rng.next()));
  c.ram32(at + PART_ROUTINE, rng.next());
  c.ram16(at + PART_FLASH, arms_cases::flash(rng));
  c.ram16(rec + BOSS_HIT_FLASH, arms_cases::flash(rng));
  // The box and what it meets.
  bool lost = rng.one_in(3);
  int32_t x = bx + ox, y = by + oy;
  bullet_cases::Box box = {{x - SIDE_HALF_W, x + SIDE_HALF_W, y - (lost ? SIDE_LOST_TOP : SIDE_HALF_H), y + SIDE_HALF_H}};
  hitbox_cases::table(c, rng, box);
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++)
    c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE,
            uint16_t(rng.below(4) << 14 | (rng.one_in(8) ? 0 : rng.below(SHOT_DAMAGE_MOST + 1))));
  hitbox_cases::targetable(c, rng);
  hitbox_cases::player_boxes(c, rng, box, PLAYER_BODY_BOX);
  bool quiet = rng.one_in(3);
  if (quiet) c.ram16(SHOT_BOX_COUNT, 0xFFFF);
  static constexpr uint16_t SMALL[] = {SIDE_HIT_POINTS, 0, 1, 16};
  static constexpr uint16_t LOST[] = {0xFFFF, 0x8000, 0xFFF0};
  uint16_t hp = lost ? (rng.one_in(2) ? rng.pick(LOST) : uint16_t(0x8000 | rng.next()))
                : quiet ? (rng.one_in(2) ? rng.pick(SMALL) : uint16_t(rng.below(0x8000)))
                        : uint16_t(rng.range(FRAME_DAMAGE_MOST, 0x7FFF));
  c.ram16(at + PART_HP, hp);
  // The boss's hit points: standing with a few left (a lost part's damage
  // stops at 0), many, or fallen.
  static constexpr uint16_t BOSS_HPS[] = {0, 1, 16, 63, 4175, 0xFFFF, 0x8000};
  uint16_t boss_hp = rng.one_in(2) ? rng.pick(BOSS_HPS) : uint16_t(rng.below(0x8000));
  if (lost && rng.one_in(2)) boss_hp = uint16_t(rng.below(200));
  c.ram16(rec + BOSS_HIT_POINTS, boss_hp);
  // The sprite's lists: flat on the plane, in depth off it.
  uint32_t camera = uint32_t(bx + rng.range(-0x10000, 0x10000));
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  depth_list::list(c, rng);
  c.ram32(CAMERA_X, camera);
  depth_list::zoom_bytes(c, rng, depth_list::divisor(uint32_t(bz) + uint32_t(oz)));
  c.sr = uint16_t(0x2700 | rng.below(32));
  return at;
}

// The x speed after the slide step's easing.
inline int32_t eased(int32_t vx, int dir) { return vx + ((dir * SIDE_SLIDE_SPEED - vx) >> 5); }

// A slide step's part: its speeds (the start's depth speed when `started`)
// and the x offset that the step takes to the overshoot limit, one past it
// or one short, or anywhere.
inline void slide(TwinCase &c, TwinRng &rng, uint32_t slot, int dir, bool started) {
  uint32_t at = side(c, rng, slot, dir);
  static constexpr int32_t SPEEDS[] = {0, SIDE_SLIDE_SPEED, -SIDE_SLIDE_SPEED, SIDE_SLIDE_SPEED - 1, 31, -32};
  int32_t vx = rng.one_in(2) ? dir * rng.pick(SPEEDS) : rng.range(-0x400, 0x400);
  c.ram32(at + SIDE_VEL, uint32_t(vx));
  static constexpr int32_t DEPTH_SPEEDS[] = {SIDE_SLIDE_VZ, 440, SIDE_SETTLE_VZ, 0, 0x7FFF};
  c.ram32(at + SIDE_VEL + 8, uint32_t(started ? int32_t(rng.next()) : rng.pick(DEPTH_SPEEDS)));
  // The worked slide-out: the depth offset from 2048 down by 440, 432, 424,
  // 416, then the rest; each pair the speed and offset before a step.
  static constexpr int32_t WORKED[][2] = {{448, 2048}, {440, 1608}, {432, 1176}, {424, 752}, {416, 336}};
  if (rng.one_in(4)) {
    const int32_t *w = WORKED[started ? 0 : rng.below(5)];
    if (!started) c.ram32(at + SIDE_VEL + 8, uint32_t(w[0]));
    c.ram32(at + SIDE_OFFSET + 8, uint32_t(w[1]));
  }
  if (rng.one_in(2)) {
    int32_t limit = dir * SIDE_OVERSHOOT - eased(vx, dir);
    c.ram32(at + SIDE_OFFSET, uint32_t(limit + rng.range(-1, 1)));
  }
}

// A settle step's part: the x offset about the step that settles it.
inline void settle(TwinCase &c, TwinRng &rng, uint32_t slot, int dir) {
  uint32_t at = side(c, rng, slot, dir);
  static constexpr int32_t FIGURES[] = {SIDE_SETTLED + SIDE_SETTLE_STEP, SIDE_SETTLED + SIDE_SETTLE_STEP + 1,
                                        SIDE_SETTLED + SIDE_SETTLE_STEP - 1, SIDE_SETTLED, SIDE_OVERSHOOT + 1};
  int32_t ox = rng.one_in(2) ? rng.pick(FIGURES) : rng.range(SIDE_SETTLED - 0x100, SIDE_OVERSHOOT + 0x200);
  c.ram32(at + SIDE_OFFSET, uint32_t(dir * ox));
}

}  // namespace sides_cases
