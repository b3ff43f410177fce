// An object's drop: types 0..3 (0 drops nothing), into slots free or taken,
// none free now and then.
#include "tests/game/twins/items_cases.h"

TWIN_CASES(027CAE, 200) {
  items_cases::slots(c, rng);
  items_cases::routines(c, rng);
  constexpr uint32_t OBJECT = 0x404000;
  c.a[4] = OBJECT;
  c.ram8(OBJECT + OBJECT_ITEM, uint8_t(rng.below(4)));
  c.ram32(OBJECT + OBJECT_X, items_cases::coordinate(rng));
  c.ram32(OBJECT + OBJECT_Y, items_cases::coordinate(rng));
  c.ram32(OBJECT + OBJECT_Z, items_cases::coordinate(rng));
}
