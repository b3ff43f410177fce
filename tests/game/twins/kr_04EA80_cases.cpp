// The carrier's open phase from any entry of the phase table: opening,
// launching, closing and moving on, damage that destroys it by shots now
// and then, freed beyond the screen's edges.
#include "tests/game/twins/carrier_enemy_cases.h"

TWIN_CASES(04EA80, 300) { carrier_enemy_cases::open_phase(c, rng); }
