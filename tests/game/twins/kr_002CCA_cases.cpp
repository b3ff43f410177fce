// Queued move toward converted colours, of any step: see
// palette::producer_case.
#include "tests/game/twins/palette.h"

TWIN_CASES(002CCA, 256) {
  palette::tables(c, rng);
  palette::producer_case(c, rng, true);
}
