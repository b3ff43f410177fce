// Sprite row: any first x and key, the list with room for the whole row,
// part of it or none.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A86BA, 200) {
  depth_list::pre_projected(c, rng);
  if (rng.one_in(3)) c.ram16(DEPTH_COUNT, uint16_t(rng.range(110, 127)));
}
