/* Arithmetic helpers the compiler calls for 68000 code. The toolchain's own
 * helper library is built for the 68020 and would not run on a 68000, so the
 * 68000 image links these instead. Nothing here may use the operators it
 * implements. */
#include <stdint.h>

uint32_t __mulsi3(uint32_t a, uint32_t b);
uint32_t __udivsi3(uint32_t n, uint32_t d);
uint32_t __umodsi3(uint32_t n, uint32_t d);
int32_t __divsi3(int32_t n, int32_t d);
int32_t __modsi3(int32_t n, int32_t d);
uint64_t __muldi3(uint64_t a, uint64_t b);
uint64_t __udivdi3(uint64_t n, uint64_t d);
uint64_t __umoddi3(uint64_t n, uint64_t d);
int64_t __divdi3(int64_t n, int64_t d);
int64_t __moddi3(int64_t n, int64_t d);
int __clzsi2(uint32_t v);

/* The low 16 bits of a times those of b: one MULU.W. */
static uint32_t mul16(uint32_t a, uint32_t b) {
  /* MULU.W reads just the low word of each register and leaves the full 32-bit product in the
     first, so callers need not mask their operands. */
  __asm__("mulu.w %1,%0" : "+d"(a) : "d"(b));
  return a;
}

uint32_t __mulsi3(uint32_t a, uint32_t b) {
  /* The product of the two high words would start at bit 32 and is left out. 0x10002 * 0x30004
     gives 2*4 = 8 plus (1*4 + 2*3) << 16, which is 0xA0008. */
  return mul16(a, b) + ((mul16(a >> 16, b) + mul16(a, b >> 16)) << 16);
}

/* Binary long division: each step brings down one bit of n and subtracts d when it fits, leaving r
   below a non-zero d. Before the last step r holds at most 31 bits of n, so r << 1 loses nothing
   even for divisors above 2^31. */
static uint32_t udivmod32(uint32_t n, uint32_t d, uint32_t *rem) {
  uint32_t q = 0, r = 0;
  for (int32_t bit = 31; bit >= 0; --bit) {
    r = (r << 1) | ((n >> bit) & 1u);
    q <<= 1;
    if (r >= d) {
      r -= d;
      q |= 1;
    }
  }
  *rem = r;
  return q;
}

uint32_t __udivsi3(uint32_t n, uint32_t d) {
  uint32_t r;
  return udivmod32(n, d, &r);
}

uint32_t __umodsi3(uint32_t n, uint32_t d) {
  uint32_t r;
  udivmod32(n, d, &r);
  return r;
}

/* Negating in unsigned arithmetic turns INT32_MIN into 0x80000000 without signed overflow. */
static uint32_t magnitude32(int32_t v) { return v < 0 ? 0u - (uint32_t)v : (uint32_t)v; }

int32_t __divsi3(int32_t n, int32_t d) {
  uint32_t r, q = udivmod32(magnitude32(n), magnitude32(d), &r);
  /* Dividing magnitudes and then fixing the sign truncates toward zero, as C requires: -7 / 2 is
     -3. */
  return (int32_t)((n < 0) != (d < 0) ? 0u - q : q);
}

int32_t __modsi3(int32_t n, int32_t d) {
  uint32_t r;
  udivmod32(magnitude32(n), magnitude32(d), &r);
  /* The remainder takes the sign of n, whatever that of d: -7 % 2 is -1, which fits -3 * 2 - 1. */
  return (int32_t)(n < 0 ? 0u - r : r);
}

uint64_t __muldi3(uint64_t a, uint64_t b) {
  uint32_t al = (uint32_t)a, ah = (uint32_t)(a >> 32);
  uint32_t bl = (uint32_t)b, bh = (uint32_t)(b >> 32);
  /* Low halves' full 64-bit product from four 16-bit partial products. */
  uint32_t ll = mul16(al, bl), hh = mul16(al >> 16, bl >> 16);
  uint32_t m1 = mul16(al >> 16, bl), m2 = mul16(al, bl >> 16);
  uint32_t mid = m1 + m2;
  /* The sum of the middle products can wrap. The lost carry is worth 2^48 in the product, hence
     bit 16 of hi. With both low halves 0xFFFFFFFF, mid wraps to 0xFFFC0002 and the result is hi
     0xFFFFFFFE, lo 1. */
  uint32_t mid_carry = mid < m1;
  uint32_t lo = ll + (mid << 16);
  uint32_t hi = hh + (mid >> 16) + (mid_carry << 16) + (lo < ll);
  /* The cross products only affect the high long, so their low 32 bits are enough; ah * bh lies
     wholly above bit 63. */
  hi += __mulsi3(al, bh) + __mulsi3(ah, bl);
  return ((uint64_t)hi << 32) | lo;
}

static uint64_t udivmod64(uint64_t n, uint64_t d, uint64_t *rem) {
  uint64_t q = 0, r = 0;
  for (int32_t bit = 63; bit >= 0; --bit) {
    r = (r << 1) | ((n >> bit) & 1u);
    q <<= 1;
    if (r >= d) {
      r -= d;
      q |= 1;
    }
  }
  *rem = r;
  return q;
}

uint64_t __udivdi3(uint64_t n, uint64_t d) {
  uint64_t r;
  return udivmod64(n, d, &r);
}

uint64_t __umoddi3(uint64_t n, uint64_t d) {
  uint64_t r;
  udivmod64(n, d, &r);
  return r;
}

static uint64_t magnitude64(int64_t v) { return v < 0 ? 0u - (uint64_t)v : (uint64_t)v; }

int64_t __divdi3(int64_t n, int64_t d) {
  uint64_t r, q = udivmod64(magnitude64(n), magnitude64(d), &r);
  return (int64_t)((n < 0) != (d < 0) ? 0u - q : q);
}

int64_t __moddi3(int64_t n, int64_t d) {
  uint64_t r;
  udivmod64(magnitude64(n), magnitude64(d), &r);
  return (int64_t)(n < 0 ? 0u - r : r);
}

int __clzsi2(uint32_t v) {
  int n = 0;
  /* For v = 0 the probe bit is shifted out after 32 steps and ends the loop, giving 32; v = 1
     gives 31. */
  for (uint32_t bit = 0x80000000u; bit && !(v & bit); bit >>= 1) ++n;
  return n;
}
