// The rising enemy's set-up: waiting on layer 3 (the layer's divisor
// positive, quotients that overflow, its zoom byte) with its first frame
// drawn at the line -183 or -184, or the variant at the players' plane;
// its 133 hit points outlive the first frame's hits.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09ACFC, 300) {
  using namespace zoomed_layer_cases;
  uint32_t rec = riser(c, rng);
  bool plane = rng.one_in(3);
  c.ram8(rec + RE_PLANE, plane ? uint8_t(1 + rng.below(255)) : 0);
  c.ram32(ZL_SCROLL_DY, uint32_t(rng.range(-0x400, 0x400)));
  if (plane) {
    at_plane(c, rng, rec, 200, 1);
    no_strike(c, rng, rec + LOCK_AREA);
    return;
  }
  waiting(c, rng, rec, line(rng, {-183, -184, 0}), false);
  static constexpr uint16_t SCALES[] = {1, 2, 256, 0x8FF};
  c.ram16(ZL_SCALE, rng.one_in(4) ? rng.pick(SCALES) : uint16_t(rng.range(1, 0x8FF)));
  const uint16_t s = uint16_t(written(c, ZL_SCALE, 2));
  c.rom8(ZL_ZOOM_BYTES + s, uint8_t(rng.next()));
  // The sprite offsets that draw the point the set-up projects at the line.
  int16_t lx = projected(int32_t(written(c, rec + OBJ_POS_X, 4)), int16_t(s));
  int16_t ly = projected(int32_t(written(c, rec + ZL_GROUND_Y, 4) - written(c, ZL_ORIGIN_Y, 4)), int16_t(s));
  offsets_for(c, rng, lx, ly, line(rng, {-183, -184, 0}));
  c.ram8(rec + LOCK_AREA + LOCK_MASK_2, 0);  // eight strikes at most: 128 of its 133
}
