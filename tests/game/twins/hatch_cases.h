// Cases of the rising hatch enemy: its record in the enemy pool, its hatch
// animation, the shots and players around its three boxes, and the lists
// and tables of its sprites. It stays alive: a destroyed enemy goes on in
// code of its own.
#pragma once

#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/hatch.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/pools.h"

namespace hatch_cases {

// The most damage a frame's three boxes can add up to: every entry's shot
// hits once, each at most 63 here.
constexpr int32_t SHOT_DAMAGE_MOST = 63;
constexpr int32_t FRAME_DAMAGE_MOST = SHOT_DAMAGE_MOST * SHOT_BOX_MAX;

// The boxes' table: offsets either side of the enemy, now and then of no
// size or upside down.
inline void box_table(TwinCase &c, TwinRng &rng) {
  for (uint32_t b = 0; b < 9; b++) {
    int32_t left = rng.range(-0x2000, 0x1000), top = rng.range(-0x2000, 0x1000);
    int32_t right = left + rng.range(rng.one_in(8) ? -0x100 : 0, 0x2000);
    int32_t bottom = top + rng.range(rng.one_in(8) ? -0x100 : 0, 0x2000);
    const int32_t box[4] = {left, top, right, bottom};
    for (uint32_t i = 0; i < 4; i++) c.rom32(HT_BOXES + HT_BOX_BYTES * b + 4 * i, uint32_t(box[i]));
  }
}

// The hatch animation: counter at the frame edges (5, 6, 11, 12, 17, 18)
// and the ends (0, 23), running or not, opening or closing.
inline void animation(TwinCase &c, TwinRng &rng, uint32_t at) {
  static constexpr uint16_t COUNTS[] = {0, 5, 6, 11, 12, 17, 18, 22, 23};
  c.ram16(at + HT_COUNT, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(24)));
  c.ram16(at + HT_FRAME, uint16_t(rng.below(4)));
  c.ram16(at + HT_RUNNING, rng.one_in(3) ? 0 : uint16_t(rng.one_in(2) ? 1 : rng.next() | 1));
  c.ram16(at + HT_CLOSING, rng.one_in(2) ? 0 : uint16_t(rng.one_in(2) ? 1 : rng.next() | 1));
}

// The enemy at a4 and what its boxes test: the shots (their damage kept
// small, or none) and the players' bodies around its box, anyone
// targetable or not, and its hit points, which outlive the frame (any,
// without shots).
inline void boxes(TwinCase &c, TwinRng &rng) {
  uint32_t at = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  c.a[4] = at;
  int32_t x = rng.range(-0x400000, 0x400000), y = rng.range(-0x20000, 0x20000);
  c.ram32(at + HT_POS_X, uint32_t(x));
  c.ram32(at + HT_POS_Y, uint32_t(y));
  box_table(c, rng);
  animation(c, rng, at);
  bullet_cases::Box box = {{x - 0x2000, x + 0x3000, y - 0x2000, y + 0x3000}};
  hitbox_cases::table(c, rng, box);
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++)
    c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE, uint16_t(rng.below(4) << 14 | rng.below(SHOT_DAMAGE_MOST + 1)));
  hitbox_cases::targetable(c, rng);
  hitbox_cases::player_boxes(c, rng, box, PLAYER_BODY_BOX);
  bool harmless = rng.one_in(4);
  if (harmless) c.ram16(SHOT_BOX_COUNT, 0xFFFF);
  c.ram16(at + HT_HIT_POINTS, uint16_t(harmless ? rng.next() : uint32_t(rng.range(FRAME_DAMAGE_MOST, 0x7FFF))));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// An enemy in any state: its boxes' world, its sprites' lists and tables,
// its screen x at and beside the edges it is freed beyond (216 either way)
// or anywhere near, its y and velocities, timers and flags.
inline void enemy(TwinCase &c, TwinRng &rng) {
  boxes(c, rng);
  uint32_t at = c.a[4];
  uint32_t camera = uint32_t(rng.range(-0x200000, 0x200000));
  c.ram32(CAMERA_X, camera);
  static constexpr int32_t EDGES[] = {216, 217, 215, -216, -217, 0};
  int32_t sx = rng.one_in(3) ? rng.pick(EDGES) : rng.range(-240, 240);
  c.ram32(at + HT_POS_X, camera + uint32_t(sx * 256 + int32_t(rng.below(256))));
  static constexpr uint32_t VELOCITIES[] = {uint32_t(HT_START_VEL_Y), 0xFFFFFFFF, 0, 255, 256, 0xFFFFFCC0};
  c.ram32(at + HT_VEL_Y, rng.one_in(2) ? rng.pick(VELOCITIES) : uint32_t(rng.range(-0x800, 0x800)));
  c.ram32(at + HT_POS_Z, rng.next());
  c.ram16(at + HT_ATTR, uint16_t(rng.next()));
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0x8000, 0, 1, 2};
  c.ram16(at + HT_HIT_FLASH, rng.pick(FLASHES));
  c.ram16(at + HT_SHUT, uint16_t(rng.below(2)));
  c.ram16(at + HT_SHOT_DONE, uint16_t(rng.below(2)));
  static constexpr uint16_t TIMERS[] = {1, 2, 24, 37, 0xFFFF};
  c.ram16(at + HT_PHASE_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(1 + rng.below(40)));
  for (uint32_t f = 0; f < 4; f++) c.rom32(HT_HATCH_SPRITES + 4 * f, 0x0C0000 | (rng.next() & 0xFFFE));
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
}

}  // namespace hatch_cases
