// Cases of the turns toward a target heading: the worked examples, angles
// at and around the target's middle and half a turn from it, steps of 0,
// 1, any and 0xFFFF (wider than any half gap).
#pragma once

#include "tests/game/twins/twin.h"

namespace turn_cases {

struct Turn {
  uint16_t angle, step;
  uint8_t target;
};

// The angle 0x0080 on target 0 (no gap), 0 toward 0x40 by a small and a
// large step, and half a turn from target 0.
constexpr Turn EXAMPLES[] = {
    {0x0080, 0x1234, 0x00}, {0x0000, 0x0100, 0x40}, {0x0000, 0x3000, 0x40}, {0x8080, 0x0100, 0x00}, {0x8080, 0xFFFF, 0x00}};

// Fills the angle (returned), d1.w and d2's low byte; the upper halves
// random.
inline uint16_t turn(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t STEPS[] = {0, 1, 0x4000, 0x7FFF, 0xC000, 0xFFFF};
  Turn t{uint16_t(rng.next()), rng.one_in(3) ? rng.pick(STEPS) : uint16_t(rng.below(0x2000)), uint8_t(rng.next())};
  switch (rng.below(5)) {
    case 0: t = rng.pick(EXAMPLES); break;
    case 1: t.angle = uint16_t(t.target << 8 | 0x80) + uint16_t(rng.range(-3, 3)); break;
    case 2: t.angle = uint16_t((t.target << 8 | 0x80) + 0x8000 + rng.range(-2, 2)); break;
    default: break;
  }
  c.d[1] = (c.d[1] & 0xFFFF0000) | t.step;
  c.d[2] = (c.d[2] & 0xFFFFFF00) | t.target;
  c.sr = uint16_t(0x2700 | rng.below(32));
  return t.angle;
}

}  // namespace turn_cases
