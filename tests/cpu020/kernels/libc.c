/* The block functions a freestanding compiler may call on its own. */
#include <stddef.h>
#include <stdint.h>

void *memcpy(void *dst, const void *src, size_t n) {
  uint8_t *d = dst;
  const uint8_t *s = src;
  while (n--) *d++ = *s++;
  return dst;
}

void *memmove(void *dst, const void *src, size_t n) {
  uint8_t *d = dst;
  const uint8_t *s = src;
  /* Copying upward when dst is below src, and downward from the last byte otherwise, reads each
     overlapping source byte before it is overwritten. */
  if (d < s)
    while (n--) *d++ = *s++;
  else
    while (n--) d[n] = s[n];
  return dst;
}

void *memset(void *dst, int c, size_t n) {
  uint8_t *d = dst;
  while (n--) *d++ = (uint8_t)c;
  return dst;
}

int memcmp(const void *a, const void *b, size_t n) {
  const uint8_t *p = a, *q = b;
  /* Bytes compare as unsigned, so 0x80 ranks above 0x7F. */
  for (; n; --n, ++p, ++q)
    if (*p != *q) return *p - *q;
  return 0;
}
