// Flyer start: depths on both sides of 0x10000 (colour 52 or 180) and
// across the box sizes they give, every spawn course, no glide (the pull-up
// starts at once) or some; laser damage up to the 47 hit points it gets.
#include "tests/game/twins/pitch_flyer_cases.h"

TWIN_CASES(05A938, 300) {
  using namespace pitch_flyer_cases;
  uint32_t z = depth(rng, 0x100);
  uint32_t at = flyer(c, rng, z, 47);
  c.ram16(at + 54, uint16_t(rng.next()));
  c.ram8(at + PF_SPAWN_GLIDE, rng.one_in(3) ? 0 : uint8_t(rng.next()));
  // The box the start sets from the depth, with the position inside it,
  // on its edge or just past.
  int16_t d = divisor(z);
  int32_t ex = ((d * 184) & ~0xFF) + 4096, ey = (((d * 5) >> 3) + 24) << 8;
  int32_t edges[2] = {ex, ey};
  for (uint32_t axis = 0; axis < 2; axis++) {
    int32_t e = edges[axis];
    int32_t pos = rng.one_in(4) ? e + rng.range(-0x300, 0x300) : rng.range(0, e > 0 ? e : 0);
    c.ram32(at + 8 + 4 * axis, uint32_t(rng.one_in(2) ? -pos : pos));
  }
}
