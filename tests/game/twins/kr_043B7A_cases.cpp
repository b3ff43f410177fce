// The wait for the guns and the re-arm: the left gun watched while its hit
// points are not negative, else the right one, its status about 1 and 3,
// or both guns lost; each part's hit points on both sides of 0 (a lost part
// keeps its routine, one at 0 is re-armed).
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043B7A, 250) {
  Body b = body(c, rng, OFF_PLANE);
  sides(c, rng, b, true);
  c.ram32(b.rec + BS_MOVEMENT, BOSS_GLIDE);
  static constexpr uint16_t HPS[] = {0, 1, 0xFFFF, 0x8000, 0x7FFF, 629};
  for (uint32_t s : LIMB_SLOTS) c.ram16(b.rec + s + BS_SLOT_HP, rng.pick(HPS));
  c.ram16(b.rec + BS_TIMER, timer(rng));
}
