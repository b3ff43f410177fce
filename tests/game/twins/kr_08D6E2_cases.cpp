// Stance: every extension mode (and odd ones) at the counts 7/8, the
// timer on both sides of 0, selectors 0..2 and past 2 (unsigned) with
// every stance, over any delay table.
#include "tests/game/twins/arm_enemy_cases.h"

TWIN_CASES(08D6E2, 300) {
  static constexpr uint16_t MODES[] = {0, 0, 1, 2, 3, 5, 0x8001, 0xFFFF};
  static constexpr uint16_t COUNTS[] = {0, 1, 7, 8, 9, 55, 56};
  static constexpr uint16_t TIMERS[] = {0, 1, 0xFFFF, 0x8000, 0x7FFF};
  static constexpr uint16_t SELECTORS[] = {0, 1, 2, 0, 1, 2, 3, 0xFFFF, 0x8000};
  uint32_t a4 = arm_enemy::record(c, rng);
  c.ram16(a4 + AE_EXT_MODE, rng.pick(MODES));
  c.ram16(a4 + AE_EXT_COUNT, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(57)));
  c.ram16(a4 + AE_STANCE_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.next()));
  c.ram16(a4 + AE_SELECTOR, rng.pick(SELECTORS));
  c.ram16(a4 + AE_STANCE, uint16_t(rng.below(4)));
  for (uint32_t i = 0; i < 3; i++) c.rom16(AE_STANCE_DELAYS + 2 * i, arm_enemy::delay(rng));
}
