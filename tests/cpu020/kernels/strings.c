/* String and block operations at every alignment: length, copy, compare,
 * overlapping moves, search, and number formatting and parsing. */
#include "kernels.h"

static char text[512];
static char copy[512];
static uint8_t block[256];

static uint32_t str_length(const char *s) {
  const char *p = s;
  while (*p) ++p;
  return (uint32_t)(p - s);
}

static char *str_copy(char *dst, const char *src) {
  char *d = dst;
  while ((*d++ = *src++) != 0) {}
  return dst;
}

static int32_t str_compare(const char *a, const char *b) {
  while (*a && *a == *b) ++a, ++b;
  /* Casting to uint8_t makes the sign of the result the same whether plain char is signed or not. */
  return (int32_t)(uint8_t)*a - (int32_t)(uint8_t)*b;
}

static const char *str_find(const char *hay, const char *needle) {
  for (; *hay; ++hay) {
    const char *h = hay, *n = needle;
    while (*n && *h == *n) ++h, ++n;
    /* Reaching the needle's end means a full match. An empty hay returns 0 even for an empty
       needle, because the outer loop never runs. */
    if (!*n) return hay;
  }
  return 0;
}

/* may_alias lets block_move access byte arrays as longs without breaking the compiler's aliasing
   rules. */
typedef uint32_t __attribute__((may_alias)) aliased_long;

/* Moves whole longs when both ends allow it, bytes otherwise; handles overlap. */
static void block_move(uint8_t *dst, const uint8_t *src, uint32_t n) {
  if (dst < src) {
    /* ORing the addresses tests both for long alignment at once. Aligned ends with dst below src
       are at least 4 bytes apart, so a long is read before it is overwritten. */
    if ((((uintptr_t)dst | (uintptr_t)src) & 3u) == 0)
      for (; n >= 4; n -= 4, dst += 4, src += 4) *(aliased_long *)dst = *(const aliased_long *)src;
    while (n--) *dst++ = *src++;
  } else {
    dst += n;
    src += n;
    while (n--) *--dst = *--src;
  }
}

static uint32_t format_decimal(char *out, int32_t v) {
  char digits[12];
  uint32_t n = 0, len = 0;
  /* The unsigned magnitude also covers INT32_MIN. Digits come out last first and are reversed
     below; the do loop makes 0 print as "0". Up to 12 bytes of out are written: sign, ten digits
     and terminator. */
  uint32_t u = v < 0 ? 0u - (uint32_t)v : (uint32_t)v;
  do {
    digits[n++] = (char)('0' + u % 10u);
    u /= 10u;
  } while (u);
  if (v < 0) out[len++] = '-';
  while (n) out[len++] = digits[--n];
  out[len] = 0;
  return len;
}

static int32_t parse_decimal(const char *s) {
  uint32_t v = 0;
  int32_t negative = *s == '-';
  if (negative) ++s;
  while (*s >= '0' && *s <= '9') v = v * 10u + (uint32_t)(*s++ - '0');
  /* Accumulating unsigned and negating at the end lets "-2147483648" parse back to INT32_MIN. */
  return negative ? (int32_t)(0u - v) : (int32_t)v;
}

static uint32_t block_sum(const uint8_t *p, uint32_t n) {
  uint32_t s = 0;
  for (uint32_t i = 0; i < n; ++i) s = s * 33u + p[i];
  return s;
}

void k_strings(void) {
  uint32_t len = 0;
  /* A number adds at most 11 characters and a space, so len ends at 411 or less; text and the
     copies at offsets up to 7 fit their 512 bytes. */
  while (len < 400) {
    /* Two statements: C leaves the order of two calls in one expression open. */
    int32_t v = (int32_t)tv_rand();
    v >>= tv_rand() & 31;
    len += format_decimal(text + len, v);
    text[len++] = ' ';
  }
  text[len] = 0;
  tv_put(str_length(text));

  uint32_t acc = 0;
  for (uint32_t offset = 0; offset < 8; ++offset) {
    /* Source and destination alignments vary separately. Only offsets 0 and 4 copy from the start
       of text and compare equal to it. */
    str_copy(copy + offset, text + (offset & 3));
    acc = acc * 3u + str_length(copy + offset) + (uint32_t)str_compare(copy + offset, text);
  }
  tv_put(acc);

  const char *p = text;
  uint32_t total = 0; /* wraps: a signed sum could overflow */
  uint32_t fields = 0;
  while (*p) {
    total += (uint32_t)parse_decimal(p);
    ++fields;
    const char *space = str_find(p, " ");
    if (!space) break;
    /* The text ends with a space, so after the last number p reaches the terminator and the loop
       stops. */
    p = space + 1;
  }
  tv_put(total);
  tv_put(fields);
  /* Position of the first number ending in 9, or 0xFFFFFFFF if there is none. */
  tv_put((uint32_t)(str_find(text, "9 ") ? str_find(text, "9 ") - text : -1));

  /* The XOR gives all 256 bytes different values, so a misplaced byte changes the sums. */
  for (uint32_t i = 0; i < sizeof block; ++i) block[i] = (uint8_t)(i ^ 0xA5u);
  uint32_t sums = 0;
  for (uint32_t shift = 0; shift < 8; ++shift) {
    /* The ends lie 8 - shift bytes apart, so at most shifts 0 and 4 can use the long moves; the
       others go byte by byte. */
    block_move(block + shift, block + 8, 100);      /* down, overlapping */
    block_move(block + 120 + shift, block + 110, 90); /* up, overlapping */
    sums = sums * 5u + block_sum(block, sizeof block);
  }
  tv_put(sums);
}
