// Layer program at depth 0x90000 on playfield 0's reset, from any record.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(014600, 200) { program_cases::init(c, rng, 0x010A); }
