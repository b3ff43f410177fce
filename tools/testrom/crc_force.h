// Gives a buffer any chosen CRC-32 by rewriting its last four bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "board/crc32.h"

// Over the last four bytes, feeding bytes b0..b3 from register state s ends
// where feeding zeros from s ^ (b0 | b1 << 8 | b2 << 16 | b3 << 24) does.
// So run the register back four zero bytes from the wanted end state and
// take the difference. Needs n >= 4.
inline void tvn_crc_force_tail(uint8_t *data, size_t n, uint32_t target) {
  static constexpr std::array<uint8_t, 256> by_top = [] {
    std::array<uint8_t, 256> inv{};
    for (int i = 0; i < 256; i++) inv[kCrc32Table[i] >> 24] = uint8_t(i);
    return inv;
  }();
  uint32_t s = ~tvn_crc32(data, n - 4);
  uint32_t x = ~target;
  for (int k = 0; k < 4; k++) {
    uint8_t i = by_top[x >> 24];
    x = ((x ^ kCrc32Table[i]) << 8) | i;
  }
  uint32_t b = s ^ x;
  for (int k = 0; k < 4; k++) data[n - 4 + k] = uint8_t(b >> (8 * k));
}
