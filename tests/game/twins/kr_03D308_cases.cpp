// Ring of markers: one to nine entries (a count of 0 places one), the
// effect pool with room for all, some or none, any angle, zoom and depth,
// offsets of any sign.
#include "tests/game/twins/effects.h"

TWIN_CASES(03D308, 300) {
  constexpr uint32_t TABLE = effects::SCRIPTS + 0x1000;
  const uint8_t a = effects::angle(rng);
  effects::marker_spawn(c, rng, a);
  const uint16_t n = uint16_t(rng.one_in(4) ? 0 : rng.below(9));
  c.rom16(TABLE, n);
  for (uint32_t i = 0; i <= n; i++) {
    c.rom16(TABLE + 2 + 6 * i, uint16_t(rng.next()));
    c.rom16(TABLE + 4 + 6 * i, uint16_t(rng.one_in(3) ? rng.next() : rng.range(-100, 100)));
    c.rom16(TABLE + 6 + 6 * i, uint16_t(rng.one_in(3) ? rng.next() : rng.range(-100, 100)));
  }
  c.a[0] = TABLE;
  c.d[0] = (c.d[0] & 0xFFFFFF00) | a;
}
