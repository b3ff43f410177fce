// The byte order of the words a frame is handed to the screen in. The video
// renderer and the upscaler make red-green-blue-alpha words (red in bits
// 31..24); a renderer that takes its textures in another order would convert
// every frame on the main thread, so the render worker puts the words into
// the texture's order instead.
#pragma once

#include <cstddef>
#include <cstdint>

enum class FrameOrder : uint8_t {
  rgba,  // red 31..24, green 23..16, blue 15..8, alpha 7..0: as rendered
  argb,  // alpha 31..24, red 23..16, green 15..8, blue 7..0
  abgr,  // alpha 31..24, blue 23..16, green 15..8, red 7..0
  bgra,  // blue 31..24, green 23..16, red 15..8, alpha 7..0
};

// Rewrites `count` rendered words in place into `order`.
void reorder_frame(uint32_t *pixels, size_t count, FrameOrder order);
