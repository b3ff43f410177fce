// Cases of the enemy bullets: the players' point boxes with points on and
// beside their edges, and the bullet pool for its group routine: live and
// free entries on both sides of the screen window, flashes still running,
// ending and over, animation strings looping.
#pragma once

#include "tests/game/twins/bullets.h"
#include "tests/game/twins/camera.h"
#include "tests/game/twins/sprite_cases.h"

namespace bullet_cases {

// A box's bounds: x min, x max, y min, y max.
struct Box {
  int32_t b[4];
};

inline Box box(TwinRng &rng) {
  int32_t x = rng.range(-0x20000, 0x20000), y = rng.range(-0x20000, 0x20000);
  return {{x, x + rng.range(-0x100, 0x1000), y, y + rng.range(-0x100, 0x1000)}};
}

// Both players' point boxes (the second now and then the first's), their
// hit flags and which of them may be hit.
inline void players(TwinCase &c, TwinRng &rng, Box out[2]) {
  out[0] = box(rng);
  out[1] = rng.one_in(4) ? out[0] : box(rng);
  uint32_t player[] = {PLAYER_1, PLAYER_2};
  for (int p = 0; p < 2; p++) {
    for (int i = 0; i < 4; i++) c.ram32(player[p] + PLAYER_POINT_BOX + 4 * uint32_t(i), uint32_t(out[p].b[i]));
    c.ram8(player[p] + PLAYER_HIT, uint8_t(rng.next()));
  }
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.one_in(4) ? rng.next() : rng.below(4)));
}

// A coordinate on, just inside or just outside one of two bounds, or
// anywhere near them.
inline int32_t near(TwinRng &rng, int32_t lo, int32_t hi) {
  int32_t edge = rng.one_in(2) ? lo : hi;
  // Sums wrap as the 68k's do: bounds at the far edges stay usable.
  if (rng.one_in(3))
    return rng.range(int32_t(uint32_t(std::min(lo, hi)) - 0x200), int32_t(uint32_t(std::max(lo, hi)) + 0x200));
  return int32_t(uint32_t(edge) + uint32_t(rng.range(-1, 1)));
}

// A point near one of the boxes.
struct Point {
  int32_t x, y;
};
inline Point point(TwinRng &rng, const Box boxes[2]) {
  const Box &b = boxes[rng.below(2)];
  return {near(rng, b.b[0], b.b[1]), near(rng, b.b[2], b.b[3])};
}

// A screen coordinate at the window's edges (half width w) or inside, as a
// 24.8 long with random fraction bits.
inline int32_t screen(TwinRng &rng, int32_t w) {
  int32_t edges[] = {-w - 1, -w, w, w + 1, 0};
  int32_t p = rng.one_in(2) ? rng.pick(edges) : rng.range(-w - 8, w + 8);
  return p * 256 + rng.range(0, 255);
}

// The flash frames: four kinds, each seven frame pointers to a tile word.
inline void flash_frames(sprite_cases::Rom &rom, TwinRng &rng) {
  TwinCase &c = rom.c();
  for (uint32_t kind = 0; kind < 4; kind++) {
    uint32_t table = rom.take(7 * 4);
    c.rom32(FLASH_FRAMES + 4 * kind, table);
    for (uint32_t g = 0; g < 7; g++) {
      uint32_t data = rom.take(2);
      c.rom16(data, uint16_t(rng.next()));
      c.rom32(table + 4 * g, data);
    }
  }
}

// The pool with some live bullets, and the state its group routine reads.
inline void pool(TwinCase &c, TwinRng &rng, sprite_cases::Rom &rom) {
  static constexpr uint16_t CANCELS[] = {0x0001, 0x0100, 0xFFFF};
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0, 1, 6, 0x8000};
  c.ram16(SHOT_CANCEL, rng.one_in(6) ? rng.pick(CANCELS) : 0);
  Box boxes[2];
  players(c, rng, boxes);
  flash_frames(rom, rng);
  int32_t camera_x = rng.range(-0x1000000, 0x1000000);
  c.ram32(CAMERA_X, uint32_t(camera_x));
  static constexpr uint32_t LIVE_ONE_IN[] = {1, 2, 8};
  uint32_t live_one_in = rng.pick(LIVE_ONE_IN);
  for (uint32_t e = 0; e < BULLET_COUNT; e++) {
    uint32_t at = BULLETS + BULLET_BYTES * e;
    if (!rng.one_in(live_one_in)) {
      c.ram32(at, 0x80000000 | rng.next());
      continue;
    }
    // The string: one to four frames, the loop's end marked by bit 7.
    uint32_t frames = uint32_t(rng.range(1, 4));
    uint32_t string = rom.take(frames + 1);
    for (uint32_t i = 0; i < frames; i++) c.rom8(string + i, uint8_t(rng.next() & 0x7F));
    c.rom8(string + frames, uint8_t(0x80 | rng.next()));
    c.ram32(at + BULLET_STRING, string);
    c.ram16(at + BULLET_TILE, uint16_t(rng.next()));
    c.ram16(at + BULLET_FLASH, rng.one_in(2) ? rng.pick(FLASHES) : uint16_t(rng.range(-1, 6)));
    c.ram16(at + BULLET_KIND, uint16_t(rng.below(4)));
    c.ram16(at + BULLET_STEP, uint16_t(rng.below(frames)));
    int32_t vx = rng.range(-0x400, 0x400), vy = rng.range(-0x400, 0x400);
    int32_t x = camera_x + screen(rng, 120) - vx, y = screen(rng, 168) - vy;
    if (rng.one_in(6)) {  // moving into a player's box
      Point hit = point(rng, boxes);
      x = hit.x - vx;
      y = hit.y - vy;
    }
    c.ram32(at + BULLET_X, uint32_t(x));
    c.ram32(at + BULLET_Y, uint32_t(y));
    c.ram32(at + BULLET_VX, uint32_t(vx));
    c.ram32(at + BULLET_VY, uint32_t(vy));
    c.ram16(at + BULLET_FLASH_X, uint16_t(rng.range(-40, 40)));
    c.ram16(at + BULLET_FLASH_Y, uint16_t(rng.range(-40, 40)));
    // The shooter's x and y in a work RAM area of their own.
    uint32_t shooter = 0x41A000 + 8 * e;
    c.ram32(at + BULLET_SHOOTER, shooter);
    c.ram32(shooter, uint32_t(camera_x + rng.range(-0x10000, 0x10000)));
    c.ram32(shooter + 4, uint32_t(rng.range(-0x10000, 0x10000)));
  }
}

}  // namespace bullet_cases
