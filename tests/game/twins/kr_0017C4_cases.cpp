// Work RAM and palette RAM test: the whole of both, over any RAM contents,
// going on at the caller's continuation.
#include "tests/game/twins/selftest.h"

TWIN_CASES(0017C4, 4) {
  c.a[0] = TW_RETURN;
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
