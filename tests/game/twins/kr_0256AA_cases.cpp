// Shots against a box: empty and full tables, entries at every edge, beams
// around the box, spent and live flags, saturating sums, nobody targetable.
#include "tests/game/twins/hitbox_cases.h"

TWIN_CASES(0256AA, 300) { hitbox_cases::box_case(c, rng); }
