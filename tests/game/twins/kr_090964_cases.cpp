// A type-110 part in a link slot: every slot and values beyond 3 (whose
// bit d1 & 7 is tested, then slot 0's place), the slot's part wanted or
// not, the pool with room or full, the anchor a record or -1.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(090964, 300) {
  static constexpr uint16_t SLOTS[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 0xFFFF, 0x8001, 0x0102};
  arm_parts::Body b = arm_parts::record(c, rng);
  arm_parts::pool(c, rng, pools::ENEMY_TAIL, 110);
  c.ram8(b.a4 + AE_PART_FLAGS, arm_parts::part_flags(rng));
  c.ram32(b.a4 + AE_HAND_X, arm_parts::position(rng));
  c.ram32(b.a4 + AE_HAND_Y, arm_parts::position(rng));
  c.d[1] = (rng.next() & 0xFFFF0000) | (rng.one_in(2) ? rng.below(4) : rng.pick(SLOTS));
  if (rng.one_in(5)) {
    c.ram32(b.a4 + AE_ANCHOR, 0xFFFFFFFF);
  } else {
    uint32_t anchor = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
    c.ram32(b.a4 + AE_ANCHOR, anchor);
    for (uint32_t f : {OBJ_POS_X, OBJ_POS_Y, OBJ_POS_Z}) c.ram32(anchor + f, rng.next());
  }
}
