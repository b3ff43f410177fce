// Suspend the task group: slots mostly of its types, of every status; the
// caller of a type outside the group (suspending itself hands over to the
// yield).
#include "tests/game/twins/tasks.h"

namespace {
constexpr uint16_t GROUP[] = {TASK_GROUP_TYPES};
}

TWIN_CASES(0043A6, 300) {
  task::put(c, task::group_slots(rng, GROUP, true));
  c.sr = task::sr(rng);
}
