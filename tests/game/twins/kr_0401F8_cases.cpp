// The approach: no alert, the fighter above screen row 64 (the weave's
// entry below it is the interpreter's), on the screen or leaving it (it is
// removed there).
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(0401F8, 300) {
  bool central = rng.one_in(2);
  fighter_cases::fighter(c, rng, 0x8100, central);
  static constexpr int16_t ROWS[] = {63, 62, -256, 0};
  c.ram16(c.a[4] + OBJ_SCREEN_Y, uint16_t(rng.one_in(2) ? rng.pick(ROWS) : int16_t(rng.range(-300, 63))));
}
