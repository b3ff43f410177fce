// The 3-D point transform of the scripted scenes: the point relative to the
// camera turned by the two view angles into a depth and a screen position
// scaled by 256 / d. Both versions differ only in the depths they accept.
#pragma once

#include "game/backgrounds/kr_camera.h"

namespace kr::camera {

// Signed 16 x 16 -> 32 products, doubled with 32-bit wrap as the rotation
// terms are.
inline int64_t mul(uint32_t a, uint32_t b) { return int64_t(int16_t(a)) * int16_t(b); }
inline int32_t twice(int64_t v) { return int32_t(uint32_t(v) * 2); }
inline uint32_t high(int32_t v) { return uint32_t(v >> 16); }

// visible(uh) tells whether the depth word uh is in the window.
template <bool (*visible)(uint16_t)>
inline int transform_point(q7mem_t *m, tvn_ctx_t *c) {
  uint16_t dx = uint16_t(c->d[0] - rd16(m, X)), dy = uint16_t(c->d[1] - rd16(m, Y));
  uint16_t dz = uint16_t(c->d[2] - rd16(m, Z));
  w(c->d[0]) = dx, w(c->d[1]) = dy, w(c->d[2]) = dz;
  uint16_t c1 = rd16(m, C1), s1 = rd16(m, S1), c2 = rd16(m, C2), s2 = rd16(m, S2);
  int32_t r = twice(mul(dx, c1) - mul(dy, s1));
  uint16_t rx = uint16_t(high(r));
  int32_t u = twice(mul(rx, c2) + mul(dz, s2));
  uint16_t uh = uint16_t(high(u));
  if (!visible(uh)) {
    c->d[3] = 0xFFFFFFFF;
    c->d[6] = uint32_t(mul(rx, c2));
    c->d[7] = uint32_t(r) << 16 | uint32_t(r) >> 16;
    return rts(c);
  }
  uint16_t d = uint16_t(uh + 256);
  c->d[6] = uint32_t(mul(dy, c1));
  c->d[7] = uint32_t(mul(rx, s2));
  c->d[0] = high(twice(-(mul(dx, s1) + mul(dy, c1)))) << 8;
  c->d[2] = high(twice(mul(dz, c2) - mul(rx, s2))) << 8;
  divs_w(c, c->d[0], d);
  divs_w(c, c->d[2], d);
  c->d[3] = uint32_t(uint16_t(u)) << 16 | d;
  return rts(c);
}

}  // namespace kr::camera
