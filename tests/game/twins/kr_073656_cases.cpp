// Positions: the motion words at the sway's edges (127/128, the clamp at
// 512 and -1024) and the examples, or any; the body and the offsets any,
// the sums wrapping.
#include "tests/game/twins/scripted.h"

TWIN_CASES(073656, 200) {
  const uint32_t rec = pools::record_in_a4(c, rng, pools::HUGE_POOL);
  static constexpr int16_t MOTION[] = {0,   127,  128,  -127, -128, 129, -129, 200,  -200,   511,   512,
                                       513, 600,  -600, -300, 1023, 1024, 1025, -1023, -1024, -1025, -1500,
                                       0x7FFF, -0x8000};
  for (uint32_t off : {24u, 26u})
    c.ram16(rec + off, uint16_t(rng.one_in(4) ? int16_t(rng.next()) : rng.pick(MOTION)));
  for (uint32_t off : {OBJ_POS_X, OBJ_POS_Y, OBJ_POS_Z}) c.ram32(rec + off, rng.next());
  scripted::parts(c, rng, rec);
}

