// The rising enemy's motion: vx at the damping's edges, the frame speed at
// and about its floor, any position and accumulator.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09AF82, 200) { zoomed_layer_cases::riser(c, rng); }
