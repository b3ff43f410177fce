/* Bit-field structures in registers and in memory, packed fields that cross
 * byte boundaries, leading-zero counts and a bitmap. */
#include "kernels.h"

struct sprite_word {
  uint32_t flip : 3;
  int32_t dx : 7;
  uint32_t code : 13;
  uint32_t colour : 9;
};

/* Fields at odd bit offsets, some spanning five bytes. */
struct __attribute__((packed)) packed_record {
  /* wide starts at bit 4, so its 32 bits touch five bytes. */
  uint64_t tag : 4;
  uint64_t wide : 32;
  uint64_t rest : 28;
  uint8_t pad;
  uint64_t mid : 21;
  int64_t delta : 19;
};

static struct sprite_word words[64];
static struct packed_record records[32];
static uint8_t bitmap[128];

/* Each assignment keeps only the bits its field holds. dx becomes bits 22 to 28 of v less 64: 0
   gives -64 and 127 gives 63, while bits 29 to 31 drop out. */
static struct sprite_word make_word(uint32_t v) {
  struct sprite_word w = {0, 0, 0, 0};
  w.code = v;
  w.colour = v >> 13;
  w.dx = (int32_t)(v >> 22) - 64;
  w.flip = v >> 29;
  return w;
}

/* __builtin_clz is undefined for 0, so that case is answered separately. */
static uint32_t leading_zeros(uint32_t v) {
  return v ? (uint32_t)__builtin_clz(v) : 32u;
}

void k_bitfield(void) {
  for (uint32_t i = 0; i < 64; ++i) words[i] = make_word(tv_rand());
  uint32_t sum = 0;
  for (uint32_t round = 0; round < 4; ++round)
    for (uint32_t i = 0; i < 64; ++i) {
      struct sprite_word *w = &words[i];
      sum = sum * 7u + w->code + (uint32_t)w->dx + w->colour * 3u + w->flip;
      w->code += w->colour;
      /* -64 has no positive counterpart in 7 bits and stays -64. */
      w->dx = -w->dx;
      w->colour ^= round;
    }
  tv_put(sum);
  for (uint32_t i = 0; i < 64; i += 9) {
    tv_put(words[i].code);
    tv_put((uint32_t)words[i].dx);
  }

  for (uint32_t i = 0; i < 32; ++i) {
    struct packed_record *r = &records[i];
    r->tag = i;
    r->wide = tv_rand();
    r->rest = tv_rand();
    r->pad = (uint8_t)i;
    r->mid = tv_rand();
    /* The arithmetic shift leaves a signed 19-bit value, just what delta holds. */
    r->delta = (int32_t)tv_rand() >> 13;
  }
  uint32_t acc = 0;
  for (uint32_t i = 0; i < 32; ++i) {
    const struct packed_record *r = &records[i];
    acc = acc * 3u + (uint32_t)r->tag + (uint32_t)r->wide + (uint32_t)r->rest;
    acc ^= (uint32_t)r->mid + (uint32_t)(int32_t)r->delta + r->pad;
  }
  tv_put(acc);
  tv_put((uint32_t)records[5].wide);
  tv_put((uint32_t)(int32_t)records[7].delta);

  uint32_t zeros = 0;
  for (uint32_t i = 0; i < 200; ++i) {
    /* A shift by 32 is undefined, so that step uses 31. */
    uint32_t v = tv_rand() >> (i % 33 == 32 ? 31 : i % 33);
    zeros = zeros * 5u + leading_zeros(v);
  }
  tv_put(zeros);

  /* Sieve of Eratosthenes on a bitmap of odd numbers. */
  for (uint32_t i = 0; i < sizeof bitmap; ++i) bitmap[i] = 0;
  /* 2 has no bit in the bitmap, so it is counted up front. */
  uint32_t primes = 1, last = 2;
  for (uint32_t n = 3; n < 2 * 8 * sizeof bitmap; n += 2) {
    /* Odd n has bit n / 2: 9 is bit 4 of byte 0. */
    uint32_t bit = n >> 1;
    if (bitmap[bit >> 3] & (1u << (bit & 7))) continue;
    ++primes;
    last = n;
    /* Smaller multiples already fell to smaller primes, and a step of 2n skips the even ones: 3
       strikes 9, 15, 21. */
    for (uint32_t m = n * n; m < 2 * 8 * sizeof bitmap; m += 2 * n)
      bitmap[(m >> 1) >> 3] |= (uint8_t)(1u << ((m >> 1) & 7));
  }
  tv_put(primes);
  tv_put(last);
}
