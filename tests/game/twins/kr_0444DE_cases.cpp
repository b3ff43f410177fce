// The part-loss mask: each part's hit points negative, 0 (no loss), 1 or
// anywhere, under an old mask that differs in none, some or all bits.
#include "tests/game/twins/boss_cases.h"

TWIN_CASES(0444DE, 300) {
  static constexpr uint16_t HP[] = {0, 1, 0xFFFF, 0x8000, 0x7FFF};
  uint32_t rec = boss_cases::record(c, rng);
  for (uint32_t off : {242, 314, 386, 434, 482, 530, 146, 194})
    c.ram16(rec + off, rng.one_in(2) ? rng.pick(HP) : uint16_t(rng.next()));
  c.ram8(rec + BOSS_LOSS_MASK, uint8_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
