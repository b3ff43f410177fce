/* 32- and 64-bit multiplication and division on random and edge operands. */
#include "kernels.h"

static const uint32_t edges[] = {
    0u, 1u, 2u, 3u, 7u, 10u, 0x7FFFu, 0x8000u, 0xFFFFu, 0x10000u,
    0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0xFFFFFFFEu, 0xFFFFFFFFu, 12345678u,
};
enum { EDGE_COUNT = sizeof edges / sizeof edges[0] };

static void mul_pair(uint32_t a, uint32_t b) {
  uint64_t u = (uint64_t)a * b;
  /* Signed and unsigned products share their low 32 bits, so only the high halves are reported
     separately. For 0xFFFFFFFF times itself the unsigned high long is 0xFFFFFFFE and the signed
     one, from -1 * -1, is 0. */
  int64_t s = (int64_t)(int32_t)a * (int32_t)b;
  tv_put(a * b);
  tv_put((uint32_t)(u >> 32));
  tv_put((uint32_t)((uint64_t)s >> 32));
}

static void div_pair(uint32_t a, uint32_t b) {
  if (b == 0) return;
  tv_put(a / b);
  tv_put(a % b);
  int32_t sa = (int32_t)a, sb = (int32_t)b;
  /* The quotient 2^31 does not fit int32_t and the division would be undefined in C, so this pair
     reports its unsigned results only. */
  if (sa == INT32_MIN && sb == -1) return;
  tv_put((uint32_t)(sa / sb));
  tv_put((uint32_t)(sa % sb));
}

/* A 64-bit dividend over a 32-bit divisor, quotient kept when it fits. */
static void wide_div(uint32_t hi, uint32_t lo, uint32_t d) {
  if (d == 0) return;
  uint64_t n = ((uint64_t)hi << 32) | lo;
  uint64_t q = n / d;
  tv_put((uint32_t)q);
  tv_put((uint32_t)(q >> 32));
  tv_put((uint32_t)(n % d));
  int64_t sn = (int64_t)n;
  /* The divisor is sign-extended here: 0xFFFFFFFF divides by -1, while the unsigned division above
     used 4294967295. */
  int64_t sd = (int32_t)d;
  if (sn == INT64_MIN && sd == -1) return;
  tv_put((uint32_t)(sn / sd));
  tv_put((uint32_t)(sn % sd));
}

/* Division by constants becomes multiplication by reciprocals. */
static uint32_t digit_sum(uint32_t v) {
  uint32_t sum = 0;
  while (v) {
    sum += v % 10;
    v /= 10;
  }
  return sum;
}

void k_muldiv(void) {
  for (uint32_t i = 0; i < EDGE_COUNT; ++i)
    for (uint32_t j = 0; j < EDGE_COUNT; ++j) {
      mul_pair(edges[i], edges[j]);
      div_pair(edges[i], edges[j]);
    }
  uint32_t mix = 0;
  for (uint32_t i = 0; i < 256; ++i) {
    /* Growing shift counts make b smaller, down to zero at times; hence the test before the plain
       division and the b | 1u passed to wide_div. */
    uint32_t a = tv_rand(), b = tv_rand() >> (i & 31);
    uint64_t u = (uint64_t)a * b;
    mix = mix * 31u + (uint32_t)u + (uint32_t)(u >> 32);
    if (b) mix ^= a / b + (a % b) * 3u;
    wide_div(a >> (i & 15), tv_rand(), b | 1u);
    mix += digit_sum(a) + a / 1000u + (uint32_t)((int32_t)a / -7);
  }
  tv_put(mix);

  /* A 64-bit accumulator of products: a dot product and a factorial. */
  uint64_t dot = 0, fact = 1;
  for (uint32_t i = 1; i <= 20; ++i) {
    /* Both factors wrap to 32 bits before the widening multiply. The bound of 20 keeps fact exact,
       since 20! fits in 64 bits and 21! does not. */
    dot += (uint64_t)(i * 0x9E3779B1u) * (i * 0x85EBCA77u);
    fact *= i;
  }
  tv_put((uint32_t)dot);
  tv_put((uint32_t)(dot >> 32));
  tv_put((uint32_t)fact);
  tv_put((uint32_t)(fact >> 32));
}
