// Clear: every huge record, whatever its class area held.
#include "tests/game/twins/elements_cases.h"

TWIN_CASES(090F24, 24) {
  uint32_t a4 = elements_cases::record(c, rng);
  if (rng.one_in(2)) c.fill(a4 + EL_CLASS_AREA, EL_RECORD_END - EL_CLASS_AREA, 0xFF);
}
