// Direction and speed turned into an x/y velocity, and an x/y vector turned
// back into a direction and a length: the conversions every enemy aims with.
#pragma once

#include <cstdint>

#include "game/objects/kr_angles.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::vectors {

// Polar to vector: the angle byte of D0 and the signed speed D1.w give
// D0 = speed x cosine and D1 = speed x sine, in the speed's unit. The
// routine itself leaves the angle and the speed zero-extended in D2 and D3;
// the copies other routines carry put them in the low byte and word only.
template <bool WholeRegisters>
inline void polar(q7mem_t *m, tvn_ctx_t *c) {
  const uint8_t a = uint8_t(c->d[0]);
  const int16_t speed = int16_t(c->d[1]);
  if constexpr (WholeRegisters) {
    c->d[2] = a;
    c->d[3] = uint16_t(speed);
  } else {
    b(c->d[2]) = a;
    w(c->d[3]) = uint16_t(speed);
  }
  c->d[1] = angles::scaled<2>(speed, angles::sine(m, a));
  c->d[0] = angles::scaled<2>(speed, angles::cosine(m, a));
  c->a[0] = angles::COSINE;
}

// The copy of polar to vector at 0x04B638 that the shots carry.
inline void sKr_04B638(q7mem_t *m, tvn_ctx_t *c) { polar<false>(m, c); }

// Polar to vector 256 times finer, as at 0x04B65C: each product shifted
// right by 6 instead of taken x 4 >> 16. Only the low byte of D2 and the low
// word of D3 take the angle and the speed.
inline void polar_fine(q7mem_t *m, tvn_ctx_t *c) {
  const uint8_t a = uint8_t(c->d[0]);
  const int16_t speed = int16_t(c->d[1]);
  b(c->d[2]) = a;
  w(c->d[3]) = uint16_t(speed);
  c->d[1] = uint32_t((int32_t(speed) * angles::sine(m, a)) >> 6);
  c->d[0] = uint32_t((int32_t(speed) * angles::cosine(m, a)) >> 6);
  c->a[0] = angles::COSINE;
}

// First-octant angles by the ratio of the smaller component to the larger,
// 1024ths, in 16384ths of a turn.
inline constexpr uint32_t ATAN_TABLE = 0x4BEBC;
inline constexpr uint32_t COSINE_RETURN = 0x4BE5A;
inline constexpr uint16_t ANGLE_MASK = 0x3FFF;  // 16384 per turn

// The whole-turn angle of a first-octant angle t in the octant (bit 2:
// y-major, bit 1: x negative, bit 0: y negative).
inline uint32_t octant_angle(uint32_t octant, uint32_t t) {
  static constexpr uint32_t base[8] = {0, 0, 8192, 8192, 4096, 0u - 4096u, 4096, 0u - 4096u};
  static constexpr bool minus[8] = {false, true, true, false, true, false, false, true};
  return (minus[octant] ? base[octant] - t : base[octant] + t) & ANGLE_MASK;
}

// What a cosine too small to divide by does: give up, or leave the length
// undivided (the copy inside the movement script's aim).
enum class flat_cosine { gives_up, undivided };

// Vector to angle and length: D0/D1 = x/y (signed longs) give D0 = the
// angle, 0 along +x and 4096 along +y, and D1 = the length, which the
// cosine of the first-octant angle gets out of the larger component. D2
// keeps the octant, D3 the first-octant angle. Returns without popping a
// return address.
template <flat_cosine Flat>
inline int to_angle_and_length(q7mem_t *m, tvn_ctx_t *c) {
  const int32_t x = int32_t(c->d[0]), y = int32_t(c->d[1]);
  if (x == 0 && y == 0) {
    c->d[1] = 0;
    c->d[2] = 0;
    return 0;
  }
  const uint32_t ax = x < 0 ? 0u - uint32_t(x) : uint32_t(x);
  const uint32_t ay = y < 0 ? 0u - uint32_t(y) : uint32_t(y);
  const bool x_major = ax >= ay;
  const uint32_t major = x_major ? ax : ay, minor = x_major ? ay : ax;
  const uint32_t octant = (x_major ? 0u : 4u) | (x < 0 ? 2u : 0u) | (y < 0 ? 1u : 0u);

  const uint32_t t = rd16(m, ATAN_TABLE + 2 * (minor * 1024u / major));
  c->d[3] = t;
  c->d[0] = (t + 8) >> 4;
  c->d[1] = major;
  KR_TRY(call(m, c, COSINE_RETURN, Kr_00A454));
  const uint32_t divisor = (c->d[0] & 0xFFFF0000u) | ((c->d[0] & 0xFFFFu) >> 6);
  if (divisor == 0) {
    if constexpr (Flat == flat_cosine::gives_up) return -1;
    c->d[1] = major * 256u;
  } else {
    c->d[1] = major * 256u / divisor;
  }
  c->d[0] = octant_angle(octant, t);
  c->d[2] = octant;
  return 0;
}

// The routine at 0x04BE18.
inline int angle_and_length(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(to_angle_and_length<flat_cosine::gives_up>(m, c));
  return rts(c);
}

}  // namespace kr::vectors
