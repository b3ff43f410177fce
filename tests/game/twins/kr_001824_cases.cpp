// Word test from its last pattern: after a step that passed, over areas as
// the whole test takes them, and after one that failed, which goes on at
// once.
#include "tests/game/twins/selftest.h"

TWIN_CASES(001824, 200) {
  selftest::enter_test(c, selftest::test_area(rng, 2));
  c.sr = selftest::sr_after_step(rng, !rng.one_in(4));
}
