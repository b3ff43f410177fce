// Aim at a target: differences of every size class and quadrant over
// made-up direction tables, far apart (-1) among them; directions about
// 231 / 232 and the worked 240.
#include "tests/game/twins/charge_gun.h"
#include "tests/game/twins/direction_cases.h"

TWIN_CASES(083346, 300) {
  const uint32_t r = charge_gun::record(c, rng);
  c.a[1] = LARGE_FIRST + LARGE_SIZE * rng.below(LARGE_RECORDS);
  direction_tables(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE});
  using namespace direction_cases;
  auto [larger, other] = magnitudes(rng);
  if (rng.one_in(2)) std::swap(larger, other);
  const uint32_t x = rng.next() >> 2, y = rng.next() >> 2;
  c.ram32(r + OBJ_POS_X, x);
  c.ram32(r + OBJ_POS_Y, y);
  c.ram32(c.a[1] + OBJ_POS_X, x - 0x4800 + difference(rng, PointForm::longs, larger, rng.one_in(2)));
  c.ram32(c.a[1] + OBJ_POS_Y, y - 7680 + difference(rng, PointForm::longs, other, rng.one_in(2)));
  if (rng.one_in(3)) {  // every pair of the table about the clamp
    static constexpr uint8_t DIRS[] = {230, 231, 232, 233, 240, 255, 0};
    const uint8_t d = rng.pick(DIRS);
    for (uint32_t i = 0; i < 64 * 64 * 2; i += 2) c.rom8(DIRECTIONS + i, d);
    for (uint32_t base : {0xAFFEu, 0xB1DCu, 0xB3F2u, 0xB5EEu})
      for (uint32_t k = 0; k < 128; k++) c.rom16(base + 2 * k, uint16_t(rng.next() & 0xFF00));
  }
  c.ram8(r + 168, uint8_t(rng.next()));
  c.ram8(r + 169, uint8_t(rng.next()));
}
