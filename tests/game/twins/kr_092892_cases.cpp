// Trail contact: a chain ending at its first point, within sixteen or
// longer, its head and steps about the players' point boxes.
#include "tests/game/twins/elements_cases.h"

TWIN_CASES(092892, 300) {
  uint32_t a4 = elements_cases::record(c, rng);
  bullet_cases::Box boxes[2];
  bullet_cases::players(c, rng, boxes);
  c.ram32(a4 + EL_POS_X, uint32_t(elements_cases::near_boxes(rng, boxes, 0)));
  c.ram32(a4 + EL_POS_Y, uint32_t(elements_cases::near_boxes(rng, boxes, 1)));
  uint32_t end = rng.one_in(3) ? EL_TRAIL_POINTS : rng.below(20);
  int32_t reach = rng.one_in(4) ? 0x8000 : 0x200;
  for (uint32_t p = 0; p < EL_TRAIL_POINTS; p++) {
    uint32_t at = a4 + EL_TABLE + 8 * p;
    c.ram16(at, uint16_t(rng.range(-reach, reach - 1)));
    c.ram16(at + 2, uint16_t(rng.range(-reach, reach - 1)));
    c.ram16(at + 4, uint16_t(rng.next()));
    c.ram8(at + 6, p == end ? uint8_t(1 + rng.below(255)) : p > end && rng.one_in(2) ? uint8_t(rng.next()) : 0);
    c.ram8(at + 7, uint8_t(rng.next()));
  }
}
