// Cases of the enemy bullet firing routines: a pool with no, one, some or
// every entry free and the search toggle either way, shots cancelled now
// and then, a bullet at and beside the highest y taken, types whose row
// index wraps at 16 bits, and for the firing routines the speed rows, the
// players in play at distances on both sides of the near and far limits.
#pragma once

#include "tests/game/twins/bullets.h"
#include "tests/game/twins/camera.h"
#include "tests/game/twins/sprite_cases.h"
#include "tests/game/twins/trig.h"

namespace firing_cases {

constexpr uint32_t SHOOTER = 0x41A000;  // the shooter's x and y longs
constexpr uint32_t DIRECTIONS = 0xB9E0; // (direction, distance) byte pairs
constexpr uint32_t QUADRANT_TABLES[] = {0xA71C, 0xA92E, 0xAB78, 0xADA8};

// The pool: each entry busy or free, by one of a few patterns.
inline void pool(TwinCase &c, TwinRng &rng) {
  uint32_t pattern = rng.below(6), one = rng.below(BULLET_COUNT);
  for (uint32_t e = 0; e < BULLET_COUNT; e++) {
    bool free;
    switch (pattern) {
      case 0: free = true; break;
      case 1: free = false; break;
      case 2: free = e == one; break;
      case 3: free = e == 0 || e == BULLET_COUNT - 1; break;
      default: free = rng.one_in(pattern == 4 ? 2 : 12);
    }
    uint32_t at = BULLETS + BULLET_BYTES * e;
    for (uint32_t i = 0; i < BULLET_BYTES; i += 4) c.ram32(at + i, rng.next());
    c.ram32(at, free ? 0x80000000 | rng.next() : rng.next() & 0x7FFFFFFF);
  }
  static constexpr uint8_t TOGGLES[] = {0x00, 0xFF, 0x7F, 0x80};
  c.ram8(BULLET_TOGGLE, rng.one_in(2) ? rng.pick(TOGGLES) : uint8_t(rng.next()));
}

// The ROM row of bullet type \p type: any flash kind and string, and a
// base tile of its own.
inline void type_row(TwinCase &c, TwinRng &rng, uint16_t type) {
  uint32_t row = BULLET_ROWS + 4 * uint32_t(int32_t(int16_t(uint16_t(type * 3))));
  sprite_cases::Rom rom(c);
  uint32_t tile = rom.take(2);
  c.rom16(tile, uint16_t(rng.next()));
  c.rom32(row, rng.next());
  c.rom32(row + 4, rng.next());
  c.rom32(row + 8, tile);
}

// Everything an entry is taken with: the cancel word, the position, the
// type's row and the shooter.
inline void take(TwinCase &c, TwinRng &rng) {
  pool(c, rng);
  c.ram16(SHOT_CANCEL, rng.one_in(8) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  static constexpr int32_t YS[] = {-32768, -32767, -32766, INT32_MIN, INT32_MAX};
  c.d[0] = rng.next();
  c.d[1] = uint32_t(rng.one_in(4) ? rng.pick(YS) : rng.range(-0x30000, 0x30000));
  // Types: small, negative, and two whose index x 3 wraps to 1 and 2.
  static constexpr uint16_t TYPES[] = {0, 1, 7, 20, 0xFFFF, 0xFFF8, 0xAAAB, 0x5556};
  uint16_t type = rng.one_in(2) ? rng.pick(TYPES) : uint16_t(rng.below(21));
  c.d[4] = uint32_t(type) << 16 | (c.d[4] & 0xFFFF);
  type_row(c, rng, type);
  c.a[0] = SHOOTER;
  c.ram32(SHOOTER, c.d[0] + uint32_t(rng.range(-0x8000, 0x8000)));
  c.ram32(SHOOTER + 4, c.d[1] + uint32_t(rng.range(-0x8000, 0x8000)));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The speed rows at the difficulty level, the row in d4's low bits.
inline void speeds(TwinCase &c, TwinRng &rng) {
  for (uint32_t i = 0; i < 64; i++) c.rom16(BULLET_SPEEDS + 2 * i, uint16_t(rng.one_in(4) ? rng.next() : rng.below(0x800)));
  c.ram16(DIFFICULTY, uint16_t(rng.below(16)));
  c.d[4] = (c.d[4] & 0xFFFF0000) | uint16_t(rng.next());
}

// Who is in play, and the sine table the velocity comes from.
inline void players(TwinCase &c, TwinRng &rng) {
  static constexpr uint8_t IN_PLAY[] = {0, 1, 2, 3, 3};
  c.ram8(PLAYERS_IN_PLAY, rng.pick(IN_PLAY));
  trig::table(c, rng);
}

// The direction table with distance bytes on both sides of 80 and 128 for
// the nearest size classes, and the players placed in those classes from
// the bullet: near, a class or two further, far apart, or both at one
// place.
inline void aim(TwinCase &c, TwinRng &rng) {
  static constexpr uint8_t DISTANCES[] = {39, 40, 41, 63, 64, 65, 19, 20, 31, 32};
  for (uint32_t i = 0; i < 64 * 64 * 2; i += 2) {
    c.rom8(DIRECTIONS + i, uint8_t(rng.next()));
    c.rom8(DIRECTIONS + i + 1, rng.one_in(4) ? uint8_t(rng.next()) : rng.pick(DISTANCES));
  }
  for (uint32_t base : QUADRANT_TABLES)
    for (uint32_t k = 0; k < 128; k++) c.rom16(base + 2 * k, uint16_t(rng.next()));
  static constexpr int32_t REACH[] = {63, 63, 127, 255, 9000};
  uint32_t p1[2];
  for (int p = 0; p < 2; p++) {
    int32_t reach = rng.pick(REACH);
    uint32_t x = c.d[0] + uint32_t(rng.range(-reach, reach) * 256 + rng.range(0, 255));
    uint32_t y = c.d[1] + uint32_t(rng.range(-reach, reach) * 256 + rng.range(0, 255));
    if (p == 1 && rng.one_in(4)) x = p1[0], y = p1[1];
    c.ram32(p ? PLAYER_2_X : PLAYER_1_X, x);
    c.ram32((p ? PLAYER_2_X : PLAYER_1_X) + 4, y);
    p1[0] = x, p1[1] = y;
  }
  c.ram8(RNG_BYTE_F7, uint8_t(rng.next()));
}

}  // namespace firing_cases
