/*
 * Computes tile and sprite graphics and a sine wave straight into ROM region buffers. Both
 * graphics writers take their pixels from one pattern function and split the six bits between a
 * 4-bit plane and a region of upper bits. They OR bits in, so those buffers must start zeroed.
 */
#include "tools/testrom/content.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int TILES = 16384;  // fill 2 MB of 4-bit plane and 1 MB of upper planes

}  // namespace

int tr_pattern_pixel(int t, int px, int py) {
  if (t == 0) return 0;
  // The modulo keeps this in 1-63, never transparent: at (0, 0) tile 62 gives 63 and tile 63 gives
  // 1.
  return 1 + (t + px / 4 + (py / 4) * 4) % 63;
}

void tr_make_tile_graphics(uint8_t *region3, uint8_t *region4) {
  for (int t = 0; t < TILES; t++) {
    for (int py = 0; py < 16; py++) {
      uint8_t *low = region3 + t * 128 + py * 8;
      uint8_t *up = region4 + t * 64 + py * 4;
      for (int px = 0; px < 16; px++) {
        int v = tr_pattern_pixel(t, px, py);
        low[px >> 1] |= uint8_t((v & 15) << ((px & 1) * 4));
        up[(px >> 3) * 2] |= uint8_t(((v >> 4) & 1) << (px & 7));
        up[(px >> 3) * 2 + 1] |= uint8_t(((v >> 5) & 1) << (px & 7));
      }
    }
  }
}

void tr_make_sprite_graphics(uint8_t *region1, uint8_t *region2) {
  for (int t = 0; t < TILES; t++) {
    for (int py = 0; py < 16; py++) {
      uint8_t *low = region1 + t * 128 + py * 8;
      uint8_t *up = region2 + t * 64 + py * 4;
      for (int px = 0; px < 16; px++) {
        int v = tr_pattern_pixel(t, px, py);
        low[px >> 1] |= uint8_t((v & 15) << ((px & 1) * 4));
        // v >> 4 is 0-3; px = 5 lands in bits 3..2 of the row's second byte.
        up[px >> 2] |= uint8_t((v >> 4) << ((px & 3) * 2));
      }
    }
  }
}

void tr_make_samples(uint8_t *region6) {
  constexpr int WORDS = 0x800000 / 2;
  for (int k = 0; k < WORDS; k++) {
    double s = std::sin(2 * std::numbers::pi * (k % 64) / 64.0);
    region6[2 * k] = uint8_t(int8_t(std::lround(100 * s)));
  }
}
