// Band, drawn whether due or not: layouts of clears and kind-0 blocks on
// every playfield, bands ended by the next band start, streamed positions
// around the ring.
#include "tests/game/twins/bands_cases.h"

TWIN_CASES(01311A, 300) {
  band_cases::Space s;
  layer_cases::tables(c, rng);
  int n = int(rng.below(LAYER_COUNT));
  c.a[4] = layer_cases::layer(n);
  band_cases::band(c, rng, s, c.a[4], int(rng.below(4)), band_cases::STREAMER_COPY, true);
  if (rng.one_in(4)) band_cases::positions(c, rng, c.a[4], false);
}
