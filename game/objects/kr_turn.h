// Turning a 16-bit angle toward an 8-bit target heading: the shorter way
// round, by half the gap but never more than the largest step.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"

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

// The 16-bit angle in the current object's field (A4 + field) turned
// toward the direction byte by at most step, through the register turn
// 0x03A982 called with the return address ret.
inline int field_toward(q7mem_t *m, tvn_ctx_t *c, uint32_t field, uint8_t toward, uint16_t step, uint32_t ret) {
  const uint32_t at = c->a[4] + field;
  w(c->d[0]) = rd16(m, at);
  w(c->d[1]) = step;
  b(c->d[2]) = toward;
  KR_TRY(call(m, c, ret, Kr_03A982));
  wr16(m, at, uint16_t(c->d[0]));
  return 0;
}

}  // namespace kr::turn
