// Star field composer: anchors near the camera so that sub-points fall on
// and off screen, in and out of the depth windows, lit or not, any phase;
// the sprite output with room for every sprite, some or none. One case in
// three turns the view so that depth follows z alone (the divisor is dz +
// 255 above 0, dz + 256 at or below it), with sub-points at divisors 255
// and 256 and shape sprites at 896 and 897.
#include "tests/game/twins/camera_cases.h"
#include "tests/game/twins/star_field.h"

namespace {

// A small world offset, or now and then any word.
uint16_t near(TwinRng &rng, int reach) { return uint16_t(rng.one_in(16) ? rng.next() : rng.range(-reach, reach)); }

}  // namespace

TWIN_CASES(0AAFC2, 120) {
  camera_cases::record(c, rng);
  camera_cases::terms(c, rng);
  uint32_t a4 = star_field::record(c, rng);
  star_field::output(c, rng);
  star_field::tiles(c, rng);
  uint16_t cam[3];
  for (uint32_t k = 0; k < 3; k++) {
    cam[k] = uint16_t(rng.next());
    c.ram16(CAMERA_X + 4 * k, cam[k]);
  }
  bool by_depth = rng.one_in(3);
  if (by_depth) {
    c.ram16(COS_A2, 0);
    c.ram16(SIN_A2, 0x7FFF);
  }
  int reach = by_depth ? 0x10 : rng.pick({0x40, 0x200, 0x800});
  for (uint32_t i = 0; i < ANCHOR_COUNT; i++)
    for (uint32_t k = 0; k < 3; k++)
      c.ram16(a4 + ANCHORS + 6 * i + 2 * k, uint16_t(cam[k] + (by_depth && k == 2 ? 0 : near(rng, reach))));
  for (uint32_t j = 0; j < 3 * SUB_POINTS; j++)
    c.rom16(SUB_POINT_OFFSETS + 2 * j, by_depth && j % 3 == 2 ? uint16_t(rng.range(-1, 0)) : near(rng, 0x40));
  // The shapes' offsets after their pointer table.
  constexpr uint32_t SHAPE_OFFSETS = SHAPES + 4 * SHAPE_COUNT;
  for (uint32_t s = 0; s < SHAPE_COUNT; s++) c.rom32(SHAPES + 4 * s, SHAPE_OFFSETS + 18 * s);
  for (uint32_t j = 0; j < 9 * SHAPE_COUNT; j++)
    c.rom16(SHAPE_OFFSETS + 2 * j, by_depth && j % 3 == 2 ? uint16_t(rng.range(640, 643)) : near(rng, 0x10));
  uint32_t lit_in = rng.pick({2u, 8u, 256u});
  for (uint32_t i = 0; i < ANCHOR_COUNT * SUB_POINTS; i++)
    c.ram8(a4 + LIT + i, rng.one_in(lit_in) ? uint8_t(rng.one_in(4) ? rng.next() | 1 : 1) : 0);
  c.ram8(a4 + PHASE, uint8_t(rng.one_in(8) ? rng.next() : rng.below(8)));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
