// The lasers locked on an enemy record aimed at its screen point and
// position: masks empty, full or mixed.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(030738, 200) {
  c.a[4] = 0x413C08 + 384 * rng.below(52);
  lasers_cases::lock_area(c, rng, c.a[4] + LOCK_AREA);
  for (uint32_t i = 0; i < 3; i++) c.ram32(c.a[4] + OBJECT_POS + 4 * i, rng.next());
  c.ram32(c.a[4] + OBJECT_SCREEN, rng.next());
}
