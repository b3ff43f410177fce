// One marker: the effect pool full or not, any angle (half a turn on for
// the offset), radii of both signs, 0 and the ends, any depth bytes.
#include "tests/game/twins/effects.h"

TWIN_CASES(03D370, 300) {
  static constexpr uint16_t RADII[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF};
  const uint8_t a = effects::angle(rng);
  effects::marker_spawn(c, rng, uint8_t(a - 128));
  c.d[0] = (c.d[0] & 0xFFFFFF00) | a;
  c.d[1] = (c.d[1] & 0xFFFF0000) | (rng.one_in(4) ? rng.pick(RADII) : uint16_t(rng.range(-300, 300)));
}
