// Cases of the lock test and the lock: the served player in the game or
// not, its sight against boxes that miss it by one, touch it or overlap
// it, delays running or out, budgets at the worked edges (223, 224, -1),
// laser sets full, empty or in between, and the lock's sound heard or not.
#pragma once

#include <array>
#include <bit>

#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/sound.h"

namespace locks_cases {

using lasers_cases::laser;

inline uint32_t player(int p) { return p ? PLAYER_2 : PLAYER_1; }

// The number of lasers per mask nibble: as the game counts them, now and
// then any small counts.
inline void nibbles(TwinCase &c, TwinRng &rng) {
  bool any = rng.one_in(8);
  for (uint32_t i = 0; i < 16; i++)
    c.rom16(LOCK_NIBBLES + 2 * i, uint16_t(any ? rng.below(5) : uint32_t(std::popcount(i))));
}

// Both players' sights about the screen point (sx, sy) for a box of half
// size `half`: missing it by one, touching it by an edge, overlapping it.
inline void sight_about(TwinCase &c, TwinRng &rng, int16_t sx, int16_t sy, uint16_t half) {
  for (uint32_t p : {PLAYER_1, PLAYER_2})
    for (int axis = 0; axis < 2; axis++) {
      int32_t at = axis ? sy : sx, lo, hi;
      switch (rng.below(5)) {
        case 0: lo = at + half + rng.range(0, 1), hi = lo + rng.range(0, 60); break;
        case 1: hi = at - half - rng.range(0, 1), lo = hi - rng.range(0, 60); break;
        case 2: lo = at - rng.range(0, 40), hi = at + rng.range(0, 40); break;
        default: lo = at - half - rng.range(0, 40), hi = at + half + rng.range(0, 40); break;
      }
      c.ram16(p + (axis ? SIGHT_TOP : SIGHT_LEFT), uint16_t(lo));
      c.ram16(p + (axis ? SIGHT_BOTTOM : SIGHT_RIGHT), uint16_t(hi));
    }
}

inline uint16_t budget(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 223, 224, 447, 448, 0xFFFF, 0x8000, 0x7FFF, 1};
  return rng.one_in(2) ? rng.pick(EDGES) : uint16_t(rng.one_in(2) ? rng.below(2000) : rng.next());
}

// A lock area's masks, few lasers locked through it mostly.
inline void area(TwinCase &c, TwinRng &rng, uint32_t at) {
  static constexpr uint8_t FEW[] = {0x00, 0x00, 0x01, 0x02, 0x04, 0x03, 0x80};
  lasers_cases::lock_area(c, rng, at);
  if (rng.one_in(2)) c.ram8(at, rng.pick(FEW));
  if (rng.one_in(2)) c.ram8(at + LOCK_MASK_2, rng.pick(FEW));
}

// What the lock of player p reads besides its registers: the lasers it may
// use (the worked three, none, more than eight, counts that wrap), which of
// them are free, the lock count, the nibble table and the sound of a lock.
inline void lock(TwinCase &c, TwinRng &rng, int p) {
  static constexpr uint16_t COUNTS[] = {0, 1, 3, 8, 9, 0xFFFF, 0x8000, 0x8001};
  uint32_t record = player(p);
  c.ram16(record + LASER_COUNT_OF, rng.one_in(3) ? rng.pick(COUNTS) : uint16_t(rng.below(9)));
  c.ram16(record + LOCK_COUNT, uint16_t(rng.one_in(2) ? rng.below(8) : rng.next()));
  uint32_t pattern = rng.below(4), busy_first = rng.below(9);
  for (int k = 0; k < LASER_COUNT; k++) {
    bool busy = pattern == 0 ? false : pattern == 1 ? true : pattern == 2 ? uint32_t(k) < busy_first : rng.one_in(2);
    c.ram16(laser(p, k) + LASER_STATE, busy ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  }
  nibbles(c, rng);
  bool heard = rng.one_in(2);
  sound::gate(c, rng, heard);
  if (heard) {
    sound::ring_index(c, rng);
    sound::play_path(c, rng, LOCK_SOUND);
    sound::voices_busy(c, rng, 4);
    sound::voice_entry(c, rng, LOCK_SOUND);
  }
}

// A coordinate of an object whose box reaches `half` either side, against
// the sight's edges lo..hi: touching an edge, one past it, inside, or any.
inline uint16_t against(TwinRng &rng, int16_t lo, int16_t hi, uint16_t half) {
  switch (rng.below(6)) {
    case 0: return uint16_t(lo - half);
    case 1: return uint16_t(lo - half - 1);
    case 2: return uint16_t(hi + half);
    case 3: return uint16_t(hi + half + 1);
    case 4: return uint16_t(lo <= hi ? rng.range(lo, hi) : rng.range(hi, lo));
    default: return uint16_t(rng.next());
  }
}

// The box's sizes by column in zoom row `row`, mostly on-screen sizes;
// returns them.
inline std::array<uint16_t, 32> zoom_row(TwinCase &c, TwinRng &rng, uint8_t row) {
  std::array<uint16_t, 32> sizes;
  for (uint32_t i = 0; i < 32; i++) {
    sizes[i] = uint16_t(rng.one_in(8) ? rng.next() : rng.below(160));
    c.rom16(ZOOM_ROWS + ZOOM_ROW_BYTES * row + 2 * i, sizes[i]);
  }
  return sizes;
}

struct Box {
  uint16_t x, y;   // screen point
  uint16_t width, height;  // columns
  uint8_t row;
};

// A lock test's frame: the served player (frame parity), in the game and
// free to lock mostly, its sight, the box and its place against the sight,
// the delay of the area at `at`, the lock behind it, and the masks the
// lasers are then aimed by. `square` boxes use the width column for both.
inline Box test(TwinCase &c, TwinRng &rng, uint32_t at, bool square) {
  int p = int(rng.below(2));
  c.ram16(FRAME_PARITY, p ? uint16_t(rng.one_in(2) ? 1 : 1 + rng.below(0xFFFF)) : 0);
  for (int q = 0; q < 2; q++) {
    c.ram16(q ? IN_GAME_2 : IN_GAME_1, rng.one_in(6) ? uint16_t(rng.below(0x100)) : uint16_t(0xFF00 | rng.next()));
    c.ram8(player(q) + NO_LOCK, rng.one_in(6) ? uint8_t(1 + rng.below(255)) : 0);
  }
  uint32_t record = player(p);
  int16_t left = int16_t(rng.range(-300, 300)), top = int16_t(rng.range(-300, 300));
  int16_t right = int16_t(left + rng.range(-4, 80)), bottom = int16_t(top + rng.range(-4, 80));
  c.ram16(record + SIGHT_LEFT, uint16_t(left));
  c.ram16(record + SIGHT_RIGHT, uint16_t(right));
  c.ram16(record + SIGHT_TOP, uint16_t(top));
  c.ram16(record + SIGHT_BOTTOM, uint16_t(bottom));
  Box b;
  b.row = uint8_t(rng.next());
  b.width = uint16_t(rng.below(32));
  b.height = square ? b.width : uint16_t(rng.below(32));
  std::array<uint16_t, 32> sizes = zoom_row(c, rng, b.row);
  b.x = against(rng, left, right, uint16_t(sizes[b.width] / 2));
  b.y = against(rng, top, bottom, uint16_t(sizes[b.height] / 2));
  area(c, rng, at);
  if (rng.one_in(2)) c.ram8(at + (p ? LOCK_MASK_2 : 0) + 1, 0);
  lock(c, rng, p);
  return b;
}

}  // namespace locks_cases
