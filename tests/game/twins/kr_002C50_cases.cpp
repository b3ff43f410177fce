// Queued copy of converted colours: see palette::producer_case.
#include "tests/game/twins/palette.h"

TWIN_CASES(002C50, 256) {
  palette::tables(c, rng);
  palette::producer_case(c, rng, true);
}
