// Line tables alone: any phase, line byte, wave and word table.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(0148D0, 200) { program_cases::line_tables(c, rng); }
