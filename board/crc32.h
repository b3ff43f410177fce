// CRC-32 as zip archives use it (reflected, polynomial 0xEDB88320).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::array<uint32_t, 256> kCrc32Table = [] {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; i++) {
    uint32_t c = i;
    for (int b = 0; b < 8; b++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}();

// Continues a CRC over more bytes: tvn_crc32(b, n2, tvn_crc32(a, n1)) is the
// CRC of a followed by b.
inline uint32_t tvn_crc32(const uint8_t *p, size_t n, uint32_t crc = 0) {
  uint32_t c = ~crc;
  for (size_t i = 0; i < n; i++) c = kCrc32Table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
  return ~c;
}
