// The left shoulder takes a routine: hit points on both sides of 0.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046914, 60) {
  static constexpr uint16_t HPS[] = {0, 1, 0xFFFF, 0x8000, 0x7FFF, SH_START_HP};
  uint32_t rec = boss_cases::record(c, rng);
  uint32_t slot = rec + shoulder_cases::side(false).slot;
  c.ram16(slot + SH_HP, rng.one_in(2) ? rng.pick(HPS) : uint16_t(rng.next()));
  c.ram32(slot + SH_ROUTINE, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
}
