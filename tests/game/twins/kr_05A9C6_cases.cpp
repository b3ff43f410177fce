// Glide: frames left (one, many) or none, when the companion is set up from
// its script and the pull-up's first frame runs.
#include "tests/game/twins/pitch_flyer_cases.h"

TWIN_CASES(05A9C6, 300) {
  using namespace pitch_flyer_cases;
  uint32_t at = flyer(c, rng, depth(rng, 0x100), rng.one_in(4) ? int32_t(rng.below(64)) : rng.range(256, 0x7FFF));
  static constexpr uint8_t GLIDES[] = {0, 1, 2, 0xFF};
  c.ram8(at + PF_GLIDE, rng.one_in(2) ? rng.pick(GLIDES) : uint8_t(rng.next()));
}
