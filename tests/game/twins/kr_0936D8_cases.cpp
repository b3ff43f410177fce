// Bolt: targets near (ending at once, within 40 or 64 of the start), a few
// segments away, never reached, and too far apart for the direction
// routine; deviation bounds tight (reflecting often), crossed, wide or
// random; any rotation word and random long.
#include <cmath>

#include "tests/game/twins/elements_cases.h"

TWIN_CASES(0936D8, 300) {
  uint32_t a4 = elements_cases::record(c, rng);
  direction_tables(c, rng, {0xA71C, 0xA92E, 0xAB78, 0xADA8});
  static constexpr uint8_t DISTANCES[] = {10, 15, 20, 21, 30, 32, 33, 40, 41, 64};
  for (uint32_t i = 1; i < 64 * 64 * 2; i += 2)
    if (!rng.one_in(3)) c.rom8(direction_cases::DIRECTIONS + i, rng.pick(DISTANCES));
  int32_t x = rng.range(-300, 300), y = rng.range(-300, 300);
  int32_t reach = rng.pick((const int32_t[]){0, 20, 40, 64, 200, 600});
  int32_t tx = x + rng.range(-reach, reach), ty = y + rng.range(-reach, reach);
  if (rng.one_in(10)) tx = x + (rng.one_in(2) ? 9000 : -9000);
  c.ram16(a4 + EL_SCREEN_X, uint16_t(x));
  c.ram16(a4 + EL_SCREEN_Y, uint16_t(y));
  c.ram32(a4 + EL_OLD_X, uint32_t(tx) << 16 | rng.below(0x10000));
  c.ram32(a4 + EL_OLD_Y, uint32_t(ty) << 16 | rng.below(0x10000));
  c.ram16(a4 + EL_BOLT_SPIN, uint16_t(rng.next()));
  c.ram32(EL_RNG, rng.next());
  static constexpr int16_t LOWS[] = {-6, -4, -2, 0, 1, -32768}, HIGHS[] = {6, 4, 2, 0, -1, 32767};
  uint32_t pick = rng.below(6);
  c.rom16(EL_BOLT_LOW, uint16_t(rng.one_in(6) ? int16_t(rng.range(-8, 8)) : LOWS[pick]));
  c.rom16(EL_BOLT_HIGH, uint16_t(rng.one_in(6) ? int16_t(rng.range(-8, 8)) : HIGHS[pick]));
  for (uint32_t d = 0; d < 16; d++) {
    double a = d * 3.14159265358979 / 8;
    int32_t len = rng.one_in(8) ? rng.range(0, 0x7FFF) : 0xA00;
    c.rom16(EL_BOLT_STEPS + 4 * d, uint16_t(int32_t(std::lround(len * std::cos(a)))));
    c.rom16(EL_BOLT_STEPS + 4 * d + 2, uint16_t(int32_t(std::lround(len * std::sin(a)))));
  }
}
