// Dispatcher: passes that start or resume the first slot, the last, one
// between, or none (empty, full and mixed tables), over statuses created,
// runnable, suspended and the rarer ones, with waits running out (1) or
// not (0 sleeps 65,536 passes), from the default or another main loop stack.
#include "tests/game/twins/tasks.h"

TWIN_CASES(0014A6, 300) {
  task::pass(c, rng, 0, task::due_slot(rng, 0));
  if (rng.one_in(4)) c.sp = task::main_sp(rng);
  c.sr = task::sr(rng);
}
