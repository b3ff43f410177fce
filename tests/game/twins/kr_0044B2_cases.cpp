// Stop the three fixed sounds: each of them a channel or voice release
// (sometimes of the same channel or voice, so that only the first sends)
// or nothing, across the ring's wrap.
#include "tests/game/twins/sound.h"

TWIN_CASES(0044B2, 300) {
  for (uint16_t code : {79, 80, 78}) sound::stop_code(c, rng, code);
  sound::ring_index(c, rng);
}
