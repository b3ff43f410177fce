// Full fade: any wait count, from any task, handing over to a task due after
// it or to the main loop.
#include "tests/game/twins/fade_tasks.h"

TWIN_CASES(0058AE, 256) {
  int a = fade::caller(c, rng, 0);
  c.d[1] = (c.d[1] & 0xFFFF0000) | (rng.one_in(4) ? rng.next() & 0xFFFF : rng.below(8));
  c.ram8(SCREEN_FADE_FORCE, uint8_t(rng.next()));
  c.sr = task::sr(rng);
  fade::pass_on(c, rng, a + 1);
}
