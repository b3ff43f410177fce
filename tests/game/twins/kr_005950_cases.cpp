// Screen flash: see palette::flash; colours of any value.
#include "tests/game/twins/palette.h"

TWIN_CASES(005950, 256) {
  palette::flash(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
