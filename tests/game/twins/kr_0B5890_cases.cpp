// Stop everything: nothing recorded and nothing busy, a few or many
// channels and voices, every one of them, across the ring's wrap.
#include "tests/game/twins/sound.h"

TWIN_CASES(0B5890, 300) {
  static constexpr uint32_t DENSITY[] = {1, 2, 8, 40};
  sound::channels_recorded(c, rng, rng.pick(DENSITY));
  sound::voices_busy(c, rng, rng.pick(DENSITY));
  sound::ring_index(c, rng);
}
