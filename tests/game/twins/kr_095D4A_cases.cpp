// Arm: extending from any length up to and past 0x3000 (0x2F00 + 0x200 is
// held), retracting to above, at and below 512, lengths and speeds that
// go negative; every heading over the made-up sine table.
#include "tests/game/twins/reach_cases.h"

TWIN_CASES(095D4A, 300) {
  static constexpr uint16_t LENGTHS[] = {0, 0x2F00, 0x2E00, 0x3000, 0x2FFF, 512, 513, 0x300, 0x8000, 0xFFFF};
  uint32_t a4 = elements_cases::record(c, rng);
  c.ram16(a4 + RC_RETRACT, rng.one_in(2) ? 0 : uint16_t(1 + rng.below(0xFFFF)));
  c.ram16(a4 + RC_LENGTH, rng.one_in(2) ? rng.pick(LENGTHS) : uint16_t(rng.below(0x3001)));
  uint16_t speed = rng.one_in(3) ? uint16_t(0x100 * rng.range(0, 3)) : reach_cases::speed(rng);
  c.ram32(a4 + RC_SPEED, uint32_t(speed) << 16 | rng.below(0x10000));
  for (uint32_t k : {RC_POS_X, RC_POS_Y}) c.ram32(a4 + k, rng.next());
  for (uint32_t k : {RC_VEL_X, RC_VEL_Y}) c.ram32(a4 + k, uint32_t(rng.range(-0x1000, 0x1000)));
  c.ram16(a4 + RC_HEADING, uint16_t(rng.next()));
  for (uint32_t i = 0; i < 8 * RC_POINT_COUNT; i += 4) c.ram32(a4 + RC_POINTS + i, rng.next());
  trig::table(c, rng);
  c.a[0] = rng.next();
}
