// Steady state: the phase at 7 (wrapping) or anywhere, anchors exactly
// 1024 and 1025 from the rounded camera word on either side, near the
// word's wrap, or anywhere; the depth list with room or full.
#include "tests/game/twins/star_field.h"

TWIN_CASES(0AAF02, 300) {
  uint32_t a4 = star_field::record(c, rng);
  c.ram8(a4 + PHASE, uint8_t(rng.one_in(3) ? 7 : rng.next()));
  // Camera words on a rounding step, so that the anchors aim at the words
  // they are compared with; now and then any camera.
  static constexpr int OFFSETS[] = {-1025, -1024, 1024, 1025, 0, 2047, -2048, 0x7FFF};
  uint16_t cam[3];
  for (uint32_t k = 0; k < 3; k++) {
    cam[k] = uint16_t(0x400 * rng.below(64));
    c.ram32(CAMERA_X + 4 * k, uint32_t(cam[k]) << 16 | (rng.next() & 0xFFFF));
  }
  if (rng.one_in(4)) star_field::camera(c, rng);
  for (uint32_t i = 0; i < ANCHOR_COUNT; i++)
    for (uint32_t k = 0; k < 3; k++) {
      uint16_t w = rng.one_in(3) ? uint16_t(rng.next()) : uint16_t(cam[k] + rng.pick(OFFSETS));
      c.ram16(a4 + ANCHORS + 6 * i + 2 * k, w);
    }
  depth_list::list(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
