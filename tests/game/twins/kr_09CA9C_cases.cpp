// The effect parameters reset from whatever they held.
#include "tests/game/twins/zoomed_layer.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(09CA9C, 8) {
  for (uint32_t i = 0; i < 4; i++) c.ram16(ZL_EFFECT_PARAMS + 2 * i, uint16_t(rng.next()));
}
