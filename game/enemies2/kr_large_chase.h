// The value chase of the large enemies: +288 follows +328, faster one way
// than the other, and lands on the target once within the fast step.
#pragma once

#include "game/enemies2/kr_large_enemy.h"

namespace kr::large_enemy {

// Up: the step while the target is above, down: below. D0.w ends as the
// last difference formed, D1.w as the target.
template <int16_t Up, int16_t Down>
inline int chase(q7mem_t *m, tvn_ctx_t *c) {
  static_assert(Up == 1 || Down == 1);
  const uint32_t rec = c->a[4];
  const uint16_t t = rd16(m, rec + CHASE_TARGET);
  const uint16_t v = rd16(m, rec + CHASE_VALUE);
  w(c->d[1]) = t;
  int16_t d = int16_t(t - v);
  uint16_t next;
  if (Up == 1) {
    // The slow way is up: one step while above, else down by Down or onto it.
    if (d > 0) {
      next = uint16_t(v + 1);
    } else {
      d = int16_t(d + Down);
      next = d < 0 ? uint16_t(v - Down) : t;
    }
  } else {
    if (d < 0) {
      next = uint16_t(v - 1);
    } else {
      d = int16_t(d - Up);
      next = d > 0 ? uint16_t(v + Up) : t;
    }
  }
  w(c->d[0]) = uint16_t(d);
  wr16(m, rec + CHASE_VALUE, next);
  return rts(c);
}

}  // namespace kr::large_enemy
