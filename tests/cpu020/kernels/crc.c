/* Checksums over a pseudo-random buffer: CRC-32 bit by bit and by table,
 * CRC-16 (CCITT polynomial) and Adler-32. */
#include "kernels.h"

enum { LENGTH = 3000 };

static uint8_t data[LENGTH];
static uint32_t crc_table[256];

static uint32_t crc32_bitwise(const uint8_t *p, uint32_t n) {
  uint32_t crc = 0xFFFFFFFFu;
  while (n--) {
    crc ^= *p++;
    /* 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial goes in
       without a branch. */
    for (int32_t k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

static void build_table(void) {
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int32_t k = 0; k < 8; ++k) c = c & 1u ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    crc_table[i] = c;
  }
}

/* One lookup stands for eight bitwise steps, so the result equals crc32_bitwise; build_table must
   have run first. */
static uint32_t crc32_table(const uint8_t *p, uint32_t n) {
  uint32_t crc = 0xFFFFFFFFu;
  while (n--) crc = crc_table[(crc ^ *p++) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

static uint16_t crc16_ccitt(const uint8_t *p, uint32_t n) {
  uint16_t crc = 0xFFFF;
  while (n--) {
    crc ^= (uint16_t)(*p++ << 8);
    for (int32_t k = 0; k < 8; ++k)
      crc = crc & 0x8000u ? (uint16_t)((crc << 1) ^ 0x1021u) : (uint16_t)(crc << 1);
  }
  return crc;
}

/* Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half. */
static uint32_t adler32(const uint8_t *p, uint32_t n) {
  uint32_t a = 1, b = 0;
  while (n--) {
    a = (a + *p++) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

void k_crc(void) {
  for (uint32_t i = 0; i < LENGTH; ++i) data[i] = (uint8_t)(tv_rand() >> 11);
  build_table();
  tv_put(crc32_bitwise(data, LENGTH));
  tv_put(crc32_table(data, LENGTH));
  /* Starts at an odd offset and leaves out the last two bytes. */
  tv_put(crc32_table(data + 1, LENGTH - 3));
  tv_put(crc16_ccitt(data, LENGTH));
  tv_put(adler32(data, LENGTH));
  static const uint8_t check[] = "123456789";
  /* Length 9 leaves out the terminating NUL; the well-known check values are 0xCBF43926 here and
     0x29B1 for the CRC-16. */
  tv_put(crc32_table(check, 9));
  tv_put(crc16_ccitt(check, 9));
}
