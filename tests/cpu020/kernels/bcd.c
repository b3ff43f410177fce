/* Packed decimal: conversions in C, and eight-digit addition, subtraction
 * and negation. The compiler never emits the decimal instructions, so the
 * 68k build runs them as inline ABCD/SBCD/NBCD chains and the host build
 * runs the digit-by-digit definition. */
#include "kernels.h"

static uint32_t to_bcd(uint32_t v) {
  uint32_t r = 0;
  for (uint32_t shift = 0; shift < 32 && v; shift += 4) {
    r |= (v % 10u) << shift;
    v /= 10u;
  }
  return r;
}

static uint32_t from_bcd(uint32_t b) {
  uint32_t v = 0;
  for (int32_t shift = 28; shift >= 0; shift -= 4) v = v * 10u + ((b >> shift) & 15u);
  return v;
}

enum bcd_op { BCD_ADD, BCD_SUB, BCD_NEG };

/* Returns a op b (b unused by BCD_NEG); *flags gets the final X (bit 0) and
 * whether the whole result was zero (bit 1). */
static uint32_t bcd_chain(enum bcd_op op, uint32_t a, uint32_t b, uint32_t *flags) {
#if defined(__mc68000__)
  uint8_t src[4] = {(uint8_t)(b >> 24), (uint8_t)(b >> 16), (uint8_t)(b >> 8), (uint8_t)b};
  uint8_t dst[4] = {(uint8_t)(a >> 24), (uint8_t)(a >> 16), (uint8_t)(a >> 8), (uint8_t)a};
  uint8_t *ps = src + 4, *pd = dst + 4;
  uint8_t carry, zero;
  /* Z starts set and X clear; the chain only ever clears Z. */
  if (op == BCD_ADD)
    __asm__ volatile("move.w #4,%%ccr\n\t"
                     "abcd -(%2),-(%3)\n\tabcd -(%2),-(%3)\n\t"
                     "abcd -(%2),-(%3)\n\tabcd -(%2),-(%3)\n\t"
                     "scs %0\n\tseq %1"
                     : "=d"(carry), "=d"(zero), "+a"(ps), "+a"(pd) : : "memory", "cc");
  else if (op == BCD_SUB)
    __asm__ volatile("move.w #4,%%ccr\n\t"
                     "sbcd -(%2),-(%3)\n\tsbcd -(%2),-(%3)\n\t"
                     "sbcd -(%2),-(%3)\n\tsbcd -(%2),-(%3)\n\t"
                     "scs %0\n\tseq %1"
                     : "=d"(carry), "=d"(zero), "+a"(ps), "+a"(pd) : : "memory", "cc");
  else
    __asm__ volatile("move.w #4,%%ccr\n\t"
                     "nbcd -(%2)\n\tnbcd -(%2)\n\tnbcd -(%2)\n\tnbcd -(%2)\n\t"
                     "scs %0\n\tseq %1"
                     : "=d"(carry), "=d"(zero), "+a"(pd) : : "memory", "cc");
  (void)ps;
  *flags = (carry & 1u) | ((zero & 1u) << 1);
  return ((uint32_t)dst[0] << 24) | ((uint32_t)dst[1] << 16) | ((uint32_t)dst[2] << 8) | dst[3];
#else
  uint32_t result = 0, x = 0;
  for (uint32_t shift = 0; shift < 32; shift += 4) {
    int32_t da = (int32_t)((a >> shift) & 15u), db = (int32_t)((b >> shift) & 15u);
    int32_t d;
    if (op == BCD_ADD) {
      d = da + db + (int32_t)x;
      x = d > 9;
      if (x) d -= 10;
    } else {
      int32_t subtrahend = op == BCD_SUB ? db : da;
      d = (op == BCD_SUB ? da : 0) - subtrahend - (int32_t)x;
      x = d < 0;
      if (x) d += 10;
    }
    result |= (uint32_t)d << shift;
  }
  *flags = x | ((result == 0) << 1);
  return result;
#endif
}

void k_bcd(void) {
  uint32_t acc = 0;
  for (uint32_t i = 0; i < 300; ++i) {
    uint32_t a = tv_rand() % 100000000u, b = tv_rand() % 100000000u;
    if (i % 16 == 0) b = 100000000u - a; /* sums to exactly 10^8: zero with carry */
    if (i % 16 == 8) b = a;              /* differences of zero */
    if (b >= 100000000u) b = 0;
    uint32_t ba = to_bcd(a), bb = to_bcd(b), flags;
    uint32_t sum = bcd_chain(BCD_ADD, ba, bb, &flags);
    acc = acc * 7u + sum + flags;
    if (from_bcd(sum) != (a + b) % 100000000u) acc ^= 0x5A5A0000u;
    uint32_t diff = bcd_chain(BCD_SUB, ba, bb, &flags);
    acc = acc * 7u + diff + flags;
    uint32_t neg = bcd_chain(BCD_NEG, ba, 0, &flags);
    acc = acc * 7u + neg + flags;
    if (i < 4) {
      tv_put(sum);
      tv_put(diff);
      tv_put(neg);
    }
  }
  tv_put(acc);
  tv_put(to_bcd(99999999u));
  tv_put(from_bcd(0x12345678u));
}
