// A colour state: the queue with room for its colours or not.
#include "tests/game/twins/star_field.h"

TWIN_CASES(0AAEC4, 100) {
  star_field::record(c, rng);
  star_field::colours(c, rng);
}
