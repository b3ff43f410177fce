// The plain ground object of lock size 3: drawn at the line it is kept
// above (-183) and below, the list refusing now and then, never struck.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09A78A, 300) {
  zoomed_layer_cases::drawn(c, rng, std::max<int16_t>(-183, zoomed_layer_cases::line(rng, {-183, -182, 0, 2047})), 3,
                            false);
}
