// The title's task routines as their cases start them: called by a running
// task, they wait at once, and the wait hands the CPU on from the next slot
// to a task due there or to the main loop. A task resumed inside the
// routine is left to the routine's own tests: the cases keep to first
// calls.
#pragma once

#include "tests/game/twins/fade_tasks.h"
#include "tests/game/twins/title.h"

namespace title {

inline void first_call(TwinCase &c, TwinRng &rng) {
  int a = fade::caller(c, rng, 0);
  c.sr = task::sr(rng);
  blocks_case(c, rng);
  offsets_case(c, rng);
  c.sr = task::sr(rng);
  fade::pass_on(c, rng, a + 1);
}

}  // namespace title
