// Phase and unfold: every phase with its timer at 0, 1 and any, the
// unfold count around 90, progress just under, at and past a high word
// of 3, angles and lengths that wrap.
#include "tests/game/twins/arm_enemy_cases.h"

TWIN_CASES(08D7C6, 300) {
  static constexpr uint16_t TIMERS[] = {0, 0, 1, 2, 0x8000, 0xFFFF};
  static constexpr uint16_t UNFOLDS[] = {0, 1, 88, 89, 90, 90, 90, 91};
  static constexpr uint32_t PROGRESS[] = {0, 0x2C000, 0x30000, 0x3C000, 0x2FFFF, 0x4000, 0xFFFFC000, 0x7FFFC000};
  uint32_t a4 = arm_enemy::record(c, rng);
  c.ram16(a4 + AE_PHASE, uint16_t(rng.below(4)));
  c.ram16(a4 + AE_PHASE_TIMER, arm_enemy::word_or(rng, TIMERS));
  c.ram16(a4 + AE_READY, uint16_t(rng.next()));
  c.ram16(a4 + AE_UNFOLD, rng.one_in(2) ? rng.pick(UNFOLDS) : uint16_t(rng.below(91)));
  c.ram32(a4 + AE_PROGRESS, rng.one_in(3) ? rng.next() : rng.pick(PROGRESS));
  for (uint32_t f : {AE_UPPER_AZ, AE_FORE_AZ, AE_UPPER_EL, AE_FORE_EL}) c.ram16(a4 + f, uint16_t(rng.next()));
  for (uint32_t f : {AE_UPPER_LEN, AE_FORE_LEN})
    c.ram32(a4 + f, rng.one_in(4) ? 0x7FFFFFFFu - rng.below(30000) : rng.next());
  for (uint32_t i = 0; i < 4; i++) c.rom16(AE_PHASE_TIMES + 2 * i, arm_enemy::delay(rng));
  if (rng.one_in(2)) c.d[0] = rng.next();
}
