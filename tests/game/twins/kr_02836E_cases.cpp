// An ejected item's frame in any slot: see item_frames_cases.h.
#include "tests/game/twins/item_frames_cases.h"

TWIN_CASES(02836E, 300) { item_frames_cases::ejected(c, rng, items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)))); }
