// Word test: areas of one unit to a whole memory, in each RAM, with bytes
// over the last unit now and then.
#include "tests/game/twins/selftest.h"

TWIN_CASES(0017FE, 200) {
  selftest::enter_test(c, selftest::test_area(rng, 2));
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
