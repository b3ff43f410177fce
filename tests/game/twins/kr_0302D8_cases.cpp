// The fixed target point: lasers of both players free or busy, aimed at the
// point or elsewhere, striking (hit timer 0 or more) or still on the way.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(0302D8, 300) {
  static constexpr uint32_t TARGETS[] = {FIXED_TARGET_MASK, FIXED_TARGET_MASK, 0x0040E200, 0x0040403C,
                                         FIXED_TARGET_MASK + 1};
  static constexpr uint16_t TIMERS[] = {0xFFFF, 0, 1, 14, 0x8000, 0x7FFF};
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < LASER_COUNT; k++) {
      uint32_t at = lasers_cases::laser(p, k);
      c.ram16(at + LASER_STATE, rng.one_in(4) ? 0 : uint16_t(rng.range(1, 0xFFFF)));
      c.ram32(at + LASER_TARGET, rng.pick(TARGETS));
      c.ram16(at + LASER_HIT_TIMER, rng.pick(TIMERS));
    }
  for (int i = 0; i < 3; i++) c.d[i] = rng.next();
  c.ram8(FIXED_TARGET, uint8_t(rng.next()));
}
