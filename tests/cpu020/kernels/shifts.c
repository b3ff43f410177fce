/* Logical, arithmetic and 64-bit shifts and rotates by every count. */
#include "kernels.h"

static uint32_t rotl32(uint32_t x, uint32_t n) {
  n &= 31;
  /* A count of zero returns early because x >> 32 would be undefined. */
  return n ? (x << n) | (x >> (32 - n)) : x;
}

static uint16_t rotr16(uint16_t x, uint32_t n) {
  n &= 15;
  return n ? (uint16_t)((x >> n) | (x << (16 - n))) : x;
}

static uint8_t rotl8(uint8_t x, uint32_t n) {
  n &= 7;
  /* x is promoted to int, so bits pushed above bit 7 survive until the cast drops them: 0x81
     rotated by 1 is 0x103, cut to 0x03. */
  return n ? (uint8_t)((x << n) | (x >> (8 - n))) : x;
}

/* A hash built from shifts and rotates, as fast hashes are. */
static uint32_t mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h = rotl32(h, 11) + 0xC2B2AE35u;
  return h ^ (h >> 16);
}

void k_shifts(void) {
  const uint32_t samples[] = {0x00000001u, 0x80000000u, 0xDEADBEEFu, 0x7F00FF01u, 0xFFFFFFFFu};
  for (uint32_t s = 0; s < sizeof samples / sizeof samples[0]; ++s) {
    uint32_t x = samples[s];
    uint32_t acc = 0;
    for (uint32_t n = 0; n < 32; ++n) {
      /* Multiplying by 3 before each addition makes the result depend on the order of the terms,
         so two swapped results do not cancel out. */
      acc = acc * 3u + (x << n);
      acc = acc * 3u + (x >> n);
      acc = acc * 3u + (uint32_t)((int32_t)x >> n);
      acc = acc * 3u + rotl32(x, n);
      /* These helpers reduce n themselves, so counts beyond 15 and 7 also cover the wrap to zero. */
      acc = acc * 3u + rotr16((uint16_t)x, n) + rotl8((uint8_t)(x >> 3), n);
      acc = acc * 3u + (uint32_t)((int16_t)x >> (n & 15)) + (uint32_t)(uint16_t)((uint16_t)x << (n & 15));
    }
    tv_put(acc);
  }

  uint64_t wide = 0x0123456789ABCDEFull;
  uint32_t acc64 = 0;
  for (uint32_t n = 0; n < 64; ++n) {
    uint64_t l = wide << n, r = wide >> n;
    /* The top bit of ~wide is set, so this shift has to bring in ones, unlike the logical shift of
       wide above. */
    int64_t a = (int64_t)~wide >> n;
    acc64 = acc64 * 5u + (uint32_t)l + (uint32_t)(l >> 32);
    acc64 = acc64 * 5u + (uint32_t)r + (uint32_t)(r >> 32);
    acc64 = acc64 * 5u + (uint32_t)a + (uint32_t)((uint64_t)a >> 32);
  }
  tv_put(acc64);

  uint32_t h = 0;
  for (uint32_t i = 0; i < 500; ++i) h = mix32(h + i);
  tv_put(h);

  /* Bit reversal and population count done the long way. */
  uint32_t rev = 0, pop = 0, v = 0xA5C3F00Du;
  for (uint32_t i = 0; i < 32; ++i) {
    /* Bit 0 of v enters first and ends at bit 31, turning 0xA5C3F00D into 0xB00FC3A5; 15 of its
       bits are set. */
    rev = (rev << 1) | ((v >> i) & 1u);
    pop += (v >> i) & 1u;
  }
  tv_put(rev);
  tv_put(pop);
}
