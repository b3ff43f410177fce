// Shield: the same tables as the shot test, whoever may be hit.
#include "tests/game/twins/hitbox_cases.h"

TWIN_CASES(0257EA, 300) { hitbox_cases::box_case(c, rng); }
