// The first call of a title task, handing over to any task or the loop.
#include "tests/game/twins/title_tasks.h"

TWIN_CASES(0ABBE6, 200) { title::first_call(c, rng); }
