// Launches of an ordinary item: on the plane, deep in front of it or
// behind the view (freed, the launch left for its caller's caller), its
// target either player, sent off to either side; then its first frame.
#include "tests/game/twins/item_frames_cases.h"

TWIN_CASES(027E04, 300) { item_frames_cases::launch(c, rng); }
