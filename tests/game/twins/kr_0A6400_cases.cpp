// Items: ages at the edges the drawing and the ageing test (0, 1, 220,
// 221, 230), anywhere else below the sign bit; positions and steps any;
// the digit's definition entry, the one before the table for the digit 0;
// list F from empty to full.
#include "tests/game/twins/presentation.h"

TWIN_CASES(0A6400, 250) {
  uint32_t a2 = presentation::locals(c, rng);
  for (int32_t at : {ITEM_AGE_0, ITEM_AGE_1, ITEM_AGE_2, ITEM_AGE_3}) c.ram16(a2 + at, presentation::age(rng));
  int16_t d6 = int16_t(rng.range(-1, 8));
  c.d[6] = (rng.next() & 0xFFFF0000) | uint16_t(d6);
  c.rom32(uint32_t(int32_t(ITEM_DEFINITIONS) + 4 * d6), rng.next());
  presentation::flat_list(c, rng, FLAT_LIST_F, FLAT_LIST_F_END);
  c.ram32(CAMERA_X, rng.next());
}
