// The target choice: either player or both, at equal distances now and
// then, inside and beyond the aim's reach.
#include "tests/game/twins/items_cases.h"

TWIN_CASES(02808E, 300) { items_cases::target(c, rng, items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)))); }
