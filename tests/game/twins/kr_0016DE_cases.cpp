// Kill others: from the first slot (it stays and runs), the last or any
// between (freed and marked runnable again), over slots of every status.
#include "tests/game/twins/tasks.h"

TWIN_CASES(0016DE, 300) {
  for (int n = 0; n < TASK_COUNT; n++) c.ram16(task::slot(n) + TASK_STATUS, task::any_status(rng));
  c.ram32(CURRENT_TASK, task::slot(rng.one_in(5) ? 5 : task::caller_slot(rng)) + TASK_SP);
  c.sr = task::sr(rng);
}
