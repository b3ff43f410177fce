// Exhaust trail let go: freed with no live puff, else drawn on odd parity.
#include "tests/game/twins/trail_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05C0BC, 200) {
  uint32_t rec = trail_cases::trail(c, rng);
  c.ram8(rec + TRAIL_GONE, 0xFF);
}
