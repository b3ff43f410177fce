// Rounding: camera words just below and at a rounding step, near the wrap
// of the word, or anywhere.
#include "tests/game/twins/star_field.h"

TWIN_CASES(0AAF90, 200) {
  star_field::record(c, rng);
  star_field::camera(c, rng);
}
