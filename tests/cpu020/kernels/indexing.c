/* Array work that the 68020 compiles to scaled and displaced index modes:
 * element sizes 1 to 8, word and long indexes, members far into a record. */
#include "kernels.h"

enum { N = 12 };

/* shorts start at offset 200, longs at 280 and pairs at 440. */
struct table_record {
  uint8_t header[200];   /* pushes the arrays past 8-bit displacements */
  int16_t shorts[40];
  uint32_t longs[40];
  uint64_t pairs[20];
};

static int32_t ma[N][N], mb[N][N], mc[N][N];
static struct table_record rec;
static uint32_t histogram[64];
static const uint8_t *rows[N];
static uint8_t bytes[N * 16];

void k_indexing(void) {
  for (int32_t i = 0; i < N; ++i)
    for (int32_t j = 0; j < N; ++j) {
      /* Entries lie in -100 to 100, so a sum of 12 products stays within 120000 either way. */
      ma[i][j] = (int32_t)(tv_rand() % 201) - 100;
      mb[i][j] = (int32_t)(tv_rand() % 201) - 100;
    }
  for (int32_t i = 0; i < N; ++i)
    for (int32_t j = 0; j < N; ++j) {
      int32_t s = 0;
      for (int32_t k = 0; k < N; ++k) s += ma[i][k] * mb[k][j];
      mc[i][j] = s;
    }
  uint32_t trace = 0, mix = 0;
  for (int32_t i = 0; i < N; ++i) {
    trace += (uint32_t)mc[i][i];
    for (int32_t j = 0; j < N; ++j) mix = mix * 17u + (uint32_t)mc[j][i];
  }
  tv_put(trace);
  tv_put(mix);

  for (int16_t i = 0; i < 40; ++i) {
    rec.shorts[i] = (int16_t)(tv_rand() & 0xFFFF);
    rec.longs[i] = tv_rand();
  }
  /* The high half is longs[i], the low half its mirror: pairs[0] joins longs[0] and longs[39]. */
  for (int16_t i = 0; i < 20; ++i)
    rec.pairs[i] = ((uint64_t)rec.longs[i] << 32) | rec.longs[39 - i];
  uint32_t acc = 0;
  for (int16_t i = 39; i >= 0; --i) {
    /* 7 and 40 share no factor, so j visits each short once, out of order: i = 39 gives 33. */
    int16_t j = (int16_t)((i * 7) % 40);
    acc += (uint32_t)rec.shorts[j] ^ rec.longs[i];
    acc = (acc << 1) | (acc >> 31);
    /* i = 39 takes pairs[19] shifted by 7, so the low word draws on both halves. */
    acc += (uint32_t)(rec.pairs[i / 2] >> (i & 31));
  }
  tv_put(acc);

  for (uint32_t i = 0; i < 64; ++i) histogram[i] = 0;
  for (uint32_t i = 0; i < 2000; ++i) ++histogram[(tv_rand() >> 7) & 63];
  uint32_t peak = 0;
  /* The strict comparison keeps the lowest index on a tie. */
  for (uint32_t i = 0; i < 64; ++i)
    if (histogram[i] > histogram[peak]) peak = i;
  tv_put(peak);
  tv_put(histogram[peak]);
  tv_put(histogram[63]);

  /* A table of row pointers: index, load the pointer, index again. */
  for (uint32_t i = 0; i < sizeof bytes; ++i) bytes[i] = (uint8_t)(i * 37u + 11u);
  /* Rows are laid out in reverse: rows[0] points at bytes[176], rows[11] at bytes[0]. */
  for (int32_t r = 0; r < N; ++r) rows[r] = &bytes[(N - 1 - r) * 16];
  uint32_t walk = 0;
  /* c reaches 15 but there are 12 rows, hence c % N: 15 picks row 3, column 0. */
  for (int32_t r = 0; r < N; ++r)
    for (int32_t c = 0; c < 16; c += 3) walk = walk * 3u + rows[r][c] + rows[c % N][15 - c];
  tv_put(walk);
}
