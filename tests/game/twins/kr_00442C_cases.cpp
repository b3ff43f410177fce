// Resume the task group: slots mostly of its types, of every status, the
// caller of any type.
#include "tests/game/twins/tasks.h"

namespace {
constexpr uint16_t GROUP[] = {TASK_GROUP_TYPES};
}

TWIN_CASES(00442C, 300) {
  task::put(c, task::group_slots(rng, GROUP, false));
  c.sr = task::sr(rng);
}
