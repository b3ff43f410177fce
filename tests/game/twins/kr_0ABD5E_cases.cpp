// Title colour blocks: the set word 4, beside it or any, the queue from
// empty to full.
#include "tests/game/twins/title.h"

TWIN_CASES(0ABD5E, 200) {
  static constexpr uint16_t SETS[] = {4, 3, 5, 0, 0x0104, 0xFFFF};
  title::blocks_case(c, rng);
  c.ram16(TITLE_COLOUR_SET, rng.one_in(2) ? rng.pick(SETS) : uint16_t(rng.next()));
}
