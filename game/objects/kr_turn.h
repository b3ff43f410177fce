// Turning a 16-bit angle toward an 8-bit target heading: the shorter way
// round, by half the gap but never more than the largest step.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::turn {

// The half difference of a negative gap: an arithmetic shift in the turn
// of a register, a logical one in the turn of a record's heading.
enum class half { arithmetic, logical };

// D2.w := the target's middle, D3.w := the half gap; returns the new angle.
template <half Half>
inline uint16_t toward(tvn_ctx_t *c, uint16_t angle) {
  const uint16_t target = uint16_t(uint8_t(c->d[2]) << 8 | 0x80);
  w(c->d[2]) = target;
  const uint16_t step = uint16_t(c->d[1]);
  const int16_t d = int16_t(target - angle);
  if (d >= 0) {
    const uint16_t h = uint16_t(d >> 1);
    w(c->d[3]) = h;
    return uint16_t(angle + (step >= h ? h : step));
  }
  const uint16_t gap = uint16_t(angle - target);
  const uint16_t h = Half == half::arithmetic ? uint16_t(int16_t(gap) >> 1) : uint16_t(gap >> 1);
  w(c->d[3]) = h;
  return uint16_t(angle - (step >= h ? h : step));
}

// A 16-bit angle D0.w turned by the signed step D1.w toward the target
// byte of D2 (its high byte), in the step's direction whichever way round
// the target lies; it lands on the target once within one step. Leaves
// D1.w = the step's size, D2.w = the target, D3.w = the gap before the step.
inline void by_step(tvn_ctx_t *c) {
  const uint16_t target = uint16_t(c->d[2] << 8);
  w(c->d[2]) = target;
  uint16_t step = uint16_t(c->d[1]);
  uint16_t gap = uint16_t(target - uint16_t(c->d[0]));
  const bool back = int16_t(step) < 0;
  if (back) {
    step = uint16_t(-step);
    gap = uint16_t(-gap);
  }
  w(c->d[1]) = step;
  w(c->d[3]) = gap;
  if (step >= gap)
    w(c->d[0]) = target;
  else
    w(c->d[0]) = uint16_t(back ? uint16_t(c->d[0]) - step : uint16_t(c->d[0]) + step);
}

// An angle byte D0.b turned by the signed step D1.b toward the byte D2.b:
// a step that heads for the target lands on it once within one step; a
// step away from a target behind goes the long way round, which is longer
// than any step. 0x80 counts as a step back. Leaves D1.b = the step's size
// and D3.b = the distance in the direction of travel.
inline void byte_by_step(tvn_ctx_t *c) {
  const uint8_t angle = uint8_t(c->d[0]), target = uint8_t(c->d[2]);
  const uint8_t s = uint8_t(c->d[1]);
  const uint8_t ahead = uint8_t(target - angle), behind = uint8_t(angle - target);
  const bool target_ahead = int8_t(ahead) >= 0;
  const bool forward = target_ahead ? int8_t(s) >= 0 : s == 0 || s > 0x80;
  const uint8_t mag = forward == target_ahead ? s : uint8_t(-s);
  const uint8_t dist = forward ? ahead : behind;
  // Forward toward a target behind is the long way: no landing.
  const bool may_land = target_ahead || !forward;
  b(c->d[1]) = mag;
  b(c->d[3]) = dist;
  if (may_land && mag >= dist)
    b(c->d[0]) = target;
  else
    b(c->d[0]) = uint8_t(forward ? angle + mag : angle - mag);
}

}  // namespace kr::turn
