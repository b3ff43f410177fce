// Case helpers for the boss's body as every state's tail meets it: the
// body's record, the depth emitter's arithmetic, the players' sights and
// the boxes about it.
#pragma once

#include <cstdint>

#include "tests/game/twins/arms_cases.h"
#include "tests/game/twins/boss.h"
#include "tests/game/twins/bullets_cases.h"
#include "tests/game/twins/lasers.h"
#include "tests/game/twins/twin.h"

namespace boss_scene {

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

// Both players' sights about the screen point (sx, sy) for a box of half
// size `half`: overlapping it, reaching it by an edge or missing it by one.
inline void sight_about(TwinCase &c, TwinRng &rng, uint16_t sx, uint16_t sy, uint16_t half) {
  for (uint32_t player : {PLAYER_1, PLAYER_2}) {
    for (int axis = 0; axis < 2; axis++) {
      int32_t at = int16_t(axis ? sy : sx);
      int32_t lo, hi;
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
}

// The box x + left .. x + right, y + top .. y + bottom about the body, its
// sums wrapping as the 68k's do.
inline bullet_cases::Box box_about(int32_t x, int32_t y, int32_t left, int32_t right, int32_t top, int32_t bottom) {
  const auto at = [](int32_t v, int32_t d) { return int32_t(uint32_t(v) + uint32_t(d)); };
  return {{at(x, left), at(x, right), at(y, top), at(y, bottom)}};
}

}  // namespace boss_scene
