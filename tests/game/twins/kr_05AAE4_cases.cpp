// Turn: the course byte one step short of, at, or far from the reverse of
// the spawn course; at it the closing-in's first frame runs.
#include "tests/game/twins/pitch_flyer_cases.h"

TWIN_CASES(05AAE4, 300) {
  using namespace pitch_flyer_cases;
  uint32_t at = flyer(c, rng, depth(rng, ARRIVAL), rng.one_in(4) ? int32_t(rng.below(64)) : rng.range(256, 0x7FFF));
  uint8_t spawn = uint8_t(rng.next());
  c.ram8(at + PF_SPAWN_COURSE, spawn);
  int32_t off = rng.one_in(3) ? 0 : rng.one_in(2) ? rng.range(-8, 8) : int32_t(rng.below(256));
  c.ram16(at + PF_COURSE, uint16_t(uint8_t(spawn + 128 + off) << 8 | rng.below(256)));
}
