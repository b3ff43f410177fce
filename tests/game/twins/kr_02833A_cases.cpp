// The launch of an ejected item in any slot, rising or falling, then its
// first frame.
#include "tests/game/twins/item_frames_cases.h"

TWIN_CASES(02833A, 300) { item_frames_cases::ejected(c, rng, items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)))); }
