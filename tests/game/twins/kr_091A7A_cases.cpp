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
    // Whole screen units mostly, so that draws fall exactly 8 units (2048)
    // away, or just inside.
    int32_t x = crowded ? (int32_t(s * 3 % 48) - 24) * 256 : rng.range(-32, 31) * 256;
    if (rng.one_in(2)) x += rng.range(-1, 1);
    if (rng.one_in(16)) x = rng.range(-0x100000, 0x100000);
    c.ram32(at + 4, uint32_t(x));
  }
  uint32_t random = rng.next();
  c.ram32(EL_RNG, random);
  c.d[3] = rng.next();
  // Now and then one element alone beside the first draw, at 8 screen
  // units or one 256th either side of it.
  if (rng.one_in(3)) {
    uint32_t slot = rng.below(EL_SCATTER_SLOTS - 1), other = slot + 1 + rng.below(EL_SCATTER_SLOTS - 1 - slot);
    for (uint32_t s = 0; s < EL_SCATTER_SLOTS; s++) c.ram16(a4 + EL_TABLE + 8 * s, s < slot || s == other ? 1 : 0);
    uint32_t spin = 31 - slot, r = spin ? random >> spin | random << (32 - spin) : random;
    uint32_t drawn = r >> 3 | r << 29;
    int32_t first = (int32_t((drawn & 0xFFFF) % 48) - 24) * 256;
    static constexpr int32_t APART[] = {2047, 2048, 2049, -2047, -2048, -2049};
    c.ram32(a4 + EL_TABLE + 8 * other + 4, uint32_t(first + rng.pick(APART)));
    c.ram16(a4 + EL_SCATTER_CLOCK, 61);
    c.ram8(a4 + EL_SPAWN_BYTE, 32);
    c.ram8(a4 + EL_SCATTER_COUNT, 0);
  }
}
