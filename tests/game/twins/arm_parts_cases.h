// Case helpers of the twins of the arm-carrying enemy's parts, guns and
// colours, and of the pull and palette routines next to them: the record,
// the pools the children go to, the players and the guns' shots.
#pragma once

#include <cstdint>

#include "tests/game/twins/arm_enemy_cases.h"
#include "tests/game/twins/arm_parts.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/enemy_shots_cases.h"
#include "tests/game/twins/palette.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/trig.h"
#include "tests/game/twins/twin.h"

namespace arm_parts {

// A position long: any now and then (its sums wrap), else a 24.8 point
// of the play area.
inline uint32_t position(TwinRng &rng) {
  return rng.one_in(8) ? rng.next() : uint32_t(rng.range(-0x40000, 0x40000));
}

struct Body {
  uint32_t a4, x, y;
};

// The enemy's record in a4, in use, at any position.
inline Body record(TwinCase &c, TwinRng &rng) {
  Body b{arm_enemy::record(c, rng), position(rng), position(rng)};
  c.ram16(b.a4 + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  c.ram32(b.a4 + OBJ_POS_X, b.x);
  c.ram32(b.a4 + OBJ_POS_Y, b.y);
  c.ram32(b.a4 + OBJ_POS_Z, position(rng));
  c.sr = uint16_t(0x2700 | rng.below(32));
  return b;
}

// The pool a child goes to: records free or in use, the toggle either
// way, the type's first state.
inline void pool(TwinCase &c, TwinRng &rng, const pools::Pool &p, uint16_t type) {
  pools::occupy(c, rng, p);
  pools::handler(c, rng, p, type);
}

// The huge pool holds the enemy itself, which must stay in use.
inline void huge_pool(TwinCase &c, TwinRng &rng, uint32_t a4, uint16_t type) {
  pool(c, rng, pools::HUGE_POOL, type);
  c.ram16(a4 + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
}

// A side's level: gone (5), one of the levels, or any byte.
inline uint8_t level(TwinRng &rng) {
  static constexpr uint8_t LEVELS[] = {5, 5, 0, 4, 6, 0x85};
  return rng.one_in(2) ? rng.pick(LEVELS) : uint8_t(rng.below(5));
}

// The wanted parts: each bit either way, all and none among them.
inline uint8_t part_flags(TwinRng &rng) {
  static constexpr uint8_t FLAGS[] = {0x00, 0x0F, 0xFF, 0xF0, 0x01, 0x02, 0x04, 0x08};
  return rng.one_in(3) ? rng.pick(FLAGS) : uint8_t(rng.next());
}

// The (direction, distance) table with distance bytes about 40 (80 screen
// units at the smallest scale) and at the byte's ends, and the quadrant
// tables at \p tables.
inline void directions(TwinCase &c, TwinRng &rng, std::initializer_list<uint32_t> tables) {
  static constexpr uint8_t DISTANCES[] = {0, 1, 39, 40, 41, 0x7F, 0x80, 0xFF};
  for (uint32_t i = 0; i < 64 * 64; i++) {
    c.rom8(direction_cases::DIRECTIONS + 2 * i, uint8_t(rng.next()));
    c.rom8(direction_cases::DIRECTIONS + 2 * i + 1, rng.one_in(2) ? rng.pick(DISTANCES) : uint8_t(rng.next()));
  }
  for (uint32_t base : tables)
    for (uint32_t k = 0; k < 128; k++) c.rom16(base + 2 * k, uint16_t(rng.next()));
}

// A point from \p at whose screen difference stays inside what the lookups
// read alike (near, at the far-apart edge, beyond it), or the same point.
inline uint32_t near(TwinRng &rng, uint32_t at) {
  if (rng.one_in(10)) return at;
  auto [larger, other] = direction_cases::magnitudes(rng);
  uint32_t m = rng.one_in(2) ? larger : other;
  if (rng.one_in(2)) m = rng.below(128);
  return at + direction_cases::difference(rng, PointForm::longs, m, rng.one_in(2));
}

// The players' positions near the point (x, y) and the targetable bits.
inline void players_near(TwinCase &c, TwinRng &rng, uint32_t x, uint32_t y) {
  static constexpr uint8_t BITS[] = {0, 1, 2, 3, 3, 3, 0xFC, 0xFF};
  uint32_t x1 = near(rng, x), y1 = near(rng, y);
  c.ram32(PLAYER_1 + PLAYER_POS_X, x1);
  c.ram32(PLAYER_1 + PLAYER_POS_Y, y1);
  bool same = rng.one_in(6);  // equal distances
  c.ram32(PLAYER_2 + PLAYER_POS_X, same ? x1 : near(rng, x));
  c.ram32(PLAYER_2 + PLAYER_POS_Y, same ? y1 : near(rng, y));
  c.ram8(PLAYERS_TARGETABLE, rng.one_in(3) ? uint8_t(rng.next()) : rng.pick(BITS));
}

// The guns' shots: the projectile pool and the gate, the speeds of the
// shot kinds' rows at the difficulty, a depth whose divisions fit, the
// screen position the muzzles are taken from.
inline void shots(TwinCase &c, TwinRng &rng, uint32_t a4) {
  enemy_shots::spawn(c, rng, AIMED_TYPE);
  c.ram32(CAMERA_X, rng.next());
  for (uint32_t row = 2; row <= 5; row++)
    for (uint32_t d = 0; d < 16; d++) c.rom16(AIMED_SPEEDS + 2 * (16 * row + d), uint16_t(rng.range(0x100, 0x1000)));
  c.ram32(a4 + OBJ_POS_Z, uint32_t(rng.one_in(4) ? rng.range(0, 0x400) : rng.range(0, 0x40000)));
  c.ram16(a4 + OBJ_SCREEN_X, uint16_t(rng.range(-100, 400)));
  c.ram16(a4 + OBJ_SCREEN_Y, uint16_t(rng.range(-100, 300)));
}

// A palette routine's queue and colour conversion.
inline void palette_queue(TwinCase &c, TwinRng &rng) {
  palette::tables(c, rng);
  palette::queue_for_blocks(c, rng);
}

// Colour words of ROM from \p from up to \p to.
inline void colour_rows(TwinCase &c, TwinRng &rng, uint32_t from, uint32_t to) {
  for (uint32_t at = from; at < to; at += 2) c.rom16(at, palette::word(rng));
}

}  // namespace arm_parts
