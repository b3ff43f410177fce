// Restart the task set: slots mostly of its types, of every status, full
// tables included, the caller of a type outside the set (killing itself
// hands over to the yield). Every create finds a free slot: the routine
// gives up on a full table.
#include "tests/game/twins/tasks.h"

namespace {

constexpr uint16_t SET[] = {TASK_SET_BOTTOM, TASK_SET_TOP};

// Each kill frees the live slots of its type before the create takes one;
// the types of the set are all different.
bool creates_fit(const task::Slots &s) {
  int free = 0;
  for (uint16_t status : s.status) free += status == 0;
  for (uint16_t t : SET) {
    for (int n = 0; n < TASK_COUNT; n++) free += s.status[n] != 0 && s.type[n] == t;
    if (free-- == 0) return false;
  }
  return true;
}

}  // namespace

TWIN_CASES(004344, 300) {
  task::Slots s = task::group_slots(rng, SET, true);
  while (!creates_fit(s)) {
    int n = rng.range(0, TASK_COUNT - 1);
    if (n != s.caller) s.status[n] = 0;
  }
  task::put(c, s);
  for (uint16_t t : SET) c.rom32(TASK_ENTRY_TABLE + 4 * t, rng.next());
  c.sr = task::sr(rng);
}
