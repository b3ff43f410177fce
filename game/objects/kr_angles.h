// Sine and cosine of a 256-step angle byte from the ROM's signed word table:
// the cosine is the same curve 64 steps further on.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::angles {

inline constexpr uint32_t SINE = 0x9EF6, COSINE = 0x9F76;

inline int16_t sine(q7mem_t *m, uint8_t a) { return int16_t(rd16(m, SINE + 2u * a)); }
inline int16_t cosine(q7mem_t *m, uint8_t a) { return int16_t(rd16(m, COSINE + 2u * a)); }

// (speed x table word x 2^Up) >> 16: the product taken to 32 bits, shifted
// up and its high word kept, sign and all.
template <unsigned Up>
inline uint32_t scaled(int16_t speed, int16_t t) {
  const uint32_t p = uint32_t(int32_t(speed) * t) << Up;
  return uint32_t(int32_t(p) >> 16);
}

inline uint32_t scaled64(int16_t speed, int16_t t) { return scaled<6>(speed, t); }

}  // namespace kr::angles
