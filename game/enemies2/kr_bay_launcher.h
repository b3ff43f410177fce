// The launcher with four bays of 48 bytes from +320 (the search ends at
// +512), each with its state, position and animation words; and the turret's
// display direction.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::bay_launcher {

inline constexpr uint32_t BAYS = 320, BAY_SIZE = 48, BAYS_END = 512, BAY_COUNT = 4;
inline constexpr uint32_t FULL_SPEED = 104;
// Bay fields.
inline constexpr uint32_t STATE = 0, X = 8, Y = 12, FRAME = 32, HOLD = 34, VARIANT = 36;

inline uint32_t bay(uint32_t rec, uint32_t k) { return rec + BAYS + k * BAY_SIZE; }

// 0x04B69A: the direction to display from an angle byte, snapped to
// multiples of 16 with a dead band around the one displayed before.
inline void sKr_04B69A(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  kr::push32(m, c, ret);
  const uint8_t t = uint8_t(uint8_t(c->d[0]) + 4);
  kr::b(c->d[0]) = uint8_t(t & 0xF8);
  if (!(t & 8)) {
    kr::b(c->d[1]) = uint8_t(t & 0xF8);
  } else {
    const uint8_t d = t & 0xF0;
    kr::b(c->d[0]) = d;
    uint8_t gap = uint8_t(d - uint8_t(c->d[1]));
    if (int8_t(gap) < 0) gap = uint8_t(uint8_t(c->d[1]) - d);
    kr::b(c->d[2]) = gap;
    if (gap > 16)
      kr::b(c->d[1]) = d;
    else
      kr::b(c->d[0]) = uint8_t(c->d[1]);
  }
  kr::rts(c);
}

}  // namespace kr::bay_launcher
