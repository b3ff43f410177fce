// The carrier's start and first frame: depths at the plane (the worked
// box 0xC800 by 0xB800), either side of the ground probe's edge, in front
// (a climb that ends at once) and deep; x on and beside its box's edges;
// with and without the spawn variant, each phase first; lasers and shots
// that never destroy it.
#include "tests/game/twins/carrier_enemy_cases.h"

TWIN_CASES(04E968, 300) { carrier_enemy_cases::start(c, rng); }
