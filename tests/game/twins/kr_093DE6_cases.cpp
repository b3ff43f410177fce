// Pull: each player targetable or not, at distances up to, at and past 80
// (the table's distances about 40 at the smallest scale), far apart, in
// any direction; strengths 0, small and at the edges of a word, whose
// product by 80 over the fall-off stays within a word.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(093DE6, 300) {
  static constexpr int32_t STRENGTHS[] = {0, 1, -1, 0x7FFF, -0x8000, 0x200, 0x6000};
  arm_parts::Body b = arm_parts::record(c, rng);
  trig::table(c, rng);
  arm_parts::directions(c, rng, {0xA71C, 0xA92E, 0xAB78, 0xADA8});
  arm_parts::players_near(c, rng, b.x, b.y);
  int32_t s = rng.one_in(3) ? rng.pick(STRENGTHS) : rng.range(-0x8000, 0x7FFF);
  c.ram32(b.a4 + 128, uint32_t(s));
}
