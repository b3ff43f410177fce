// The laser item's frame in any slot: see item_frames_cases.h.
#include "tests/game/twins/item_frames_cases.h"

TWIN_CASES(0284A8, 300) { item_frames_cases::laser_item(c, rng, items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)))); }
