// Drawing near the ground: every phase (the ground frames, the flight
// frames of 120..135, the effect sprite's offsets), the effect sprite on or
// off, the flyer hiding under covering tiles or a holed block, and leaving
// the lock tail's box.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03F436, 300) {
  uint32_t z = gunflyer_cases::below_plane(rng);
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, z, int32_t(z));
  gunflyer_cases::at_depth(c, rng, at, z, true, true);
  static constexpr uint8_t PHASES[] = {0, 7, 8, 23, 24, 119, 120, 135, 136, 255};
  c.ram8(c.a[4] + GF_PHASE, rng.one_in(3) ? rng.pick(PHASES) : uint8_t(rng.next()));
  c.ram8(c.a[4] + GF_EFFECT_ON, rng.one_in(2) ? 0xFF : 0);
}
