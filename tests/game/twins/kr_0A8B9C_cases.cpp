// Layer 3 move: scene frames before, at and after 820 (830, where the tiles
// are drawn, is left to the layout interpreter's own cases), the layer
// anywhere, at its resting place or one unit off it.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A8B9C, 300) {
  uint16_t frame = scene::frame(rng, {819, 820, 821, 1200});
  if (frame == 830) frame = 831;
  c.ram16(SCENE_FRAME, frame);
  // At the resting place, less than a step off it, a step off, or far.
  static constexpr uint32_t XS[] = {0x00700000, 0x00700001, 0x0070001F, 0x00700020, 0x006FFFE0, 0x80000000};
  static constexpr uint32_t YS[] = {0x01200000, 0x011FFFFF, 0x0120000F, 0x01200010, 0x011FFFF0, 0x7FFFFFFF};
  uint32_t x = rng.one_in(3) ? rng.pick(XS) : rng.next();
  uint32_t y = rng.one_in(3) ? rng.pick(YS) : rng.next();
  c.ram32(LAYER3_X, x);
  c.ram32(LAYER3_Y, y);
}
