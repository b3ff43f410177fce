/*
 * Moves the channels of rendered words into the order asked for, in place, by shifts and masks
 * alone; the rendered order returns untouched.
 */
#include "frontend/frame_order.h"

namespace {

// One loop per order, so that each is a plain shuffle the compiler vectorises.
template <class Fn>
void each(uint32_t *pixels, size_t count, Fn fn) {
  for (size_t i = 0; i < count; i++) pixels[i] = fn(pixels[i]);
}

}  // namespace

void reorder_frame(uint32_t *pixels, size_t count, FrameOrder order) {
  switch (order) {
    case FrameOrder::rgba:
      return;
    case FrameOrder::argb:
      // 0x11223344 becomes 0x44112233.
      return each(pixels, count, [](uint32_t p) { return p >> 8 | p << 24; });
    case FrameOrder::abgr:
      return each(pixels, count, [](uint32_t p) {
        // Reverses the bytes: 0x11223344 becomes 0x44332211.
        return p >> 24 | (p >> 8 & 0xFF00u) | (p << 8 & 0xFF0000u) | p << 24;
      });
    case FrameOrder::bgra:
      return each(pixels, count, [](uint32_t p) {
        // Only red and blue trade places: 0x11223344 becomes 0x33221144.
        return (p & 0x00FF00FFu) | (p >> 16 & 0xFF00u) | (p << 16 & 0xFF000000u);
      });
  }
}
