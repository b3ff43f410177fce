// The plain ground object of lock size 4: drawn at the line it is kept
// above (-215) and below, the list refusing now and then, never struck.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09A820, 300) {
  zoomed_layer_cases::drawn(c, rng, std::max<int16_t>(-215, zoomed_layer_cases::line(rng, {-215, -214, -183, -184})), 4,
                            false);
}
