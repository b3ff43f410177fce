// Scatter: the clock and the count on both sides of their limits (signed
// bytes), slots free, full or mixed, placed elements spread so that draws
// fall near them (up to every draw too close), any random long.
#include "tests/game/twins/elements_cases.h"

TWIN_CASES(091A7A, 300) {
  static constexpr uint16_t CLOCKS[] = {60, 61, 62, 0x7FFF, 0x8000, 0, 0xFFFF};
  uint32_t a4 = elements_cases::record(c, rng);
  c.ram16(a4 + EL_SCATTER_CLOCK, rng.one_in(4) ? rng.pick(CLOCKS) : uint16_t(rng.range(61, 400)));
  static constexpr uint8_t COUNTS[] = {0, 1, 5, 0x7F, 0x80, 0xFF};
  uint8_t limit = rng.one_in(4) ? rng.pick(COUNTS) : uint8_t(rng.range(1, 32));
  uint8_t count = rng.one_in(4) ? rng.pick(COUNTS) : uint8_t(rng.below(limit + 1u));
  if (rng.one_in(6)) count = limit;
  c.ram8(a4 + EL_SPAWN_BYTE, limit);
  c.ram8(a4 + EL_SCATTER_COUNT, count);
  // Placed elements: spread over the whole range now and then, so that
  // every draw is too close.
  uint32_t pattern = rng.below(7), one = rng.below(EL_SCATTER_SLOTS);
  bool crowded = rng.one_in(4);
  for (uint32_t s = 0; s < EL_SCATTER_SLOTS; s++) {
    uint32_t at = a4 + EL_TABLE + 8 * s;
    bool on = elements_cases::taken(rng, pattern, s, EL_SCATTER_SLOTS, one);
    c.ram16(at, on ? uint16_t(rng.one_in(2) ? 1 : 1 + rng.below(0xFFFF)) : 0);
    c.ram16(at + 2, uint16_t(rng.next()));
    int32_t x = crowded ? (int32_t(s * 3 % 48) - 24) * 256 : rng.range(-24, 23) * 256 + rng.range(-2048, 2048);
    if (rng.one_in(16)) x = rng.range(-0x100000, 0x100000);
    c.ram32(at + 4, uint32_t(x));
  }
  c.ram32(EL_RNG, rng.next());
  c.d[3] = rng.next();
}
