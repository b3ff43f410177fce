// Across-only scroll update: the cases of both-term updates, the zoom
// byte left as the record holds it (0x40 now and then).
#include "tests/game/twins/layers_cases.h"

TWIN_CASES(012C04, 300) {
  layer_cases::update(c, rng);
  uint32_t r = c.a[4];
  if (rng.one_in(4)) c.ram8(r + LAYER_ZOOM_BYTE, 0x40);
}
