// Palette RAM test after the work RAM test: when that passed, the whole
// palette over any contents, going on at the caller's continuation; when
// it failed, the failure report at once.
#include "tests/game/twins/selftest.h"

TWIN_CASES(0017D8, 40) {
  bool passed = !rng.one_in(4);
  c.a[0] = TW_RETURN;
  if (!passed) selftest::report_ends_case(c, RAM_FAILED);
  c.sr = selftest::sr_after_step(rng, passed);
}
