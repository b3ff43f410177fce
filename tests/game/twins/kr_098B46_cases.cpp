// One part at its targets: all three met, each one missed (by a step or
// by the high bits of a target word), negative radii and angles whose
// shift carries the sign.
#include "tests/game/twins/rotor.h"

TWIN_CASES(098B46, 300) {
  const uint32_t b = rotor::body(c, rng);
  c.a[3] = rotor::part(b, rng.below(4));
  rotor::part_pose(c, rng, c.a[3]);
  if (rng.one_in(6)) c.ram16(c.a[3] + RT_ORBIT + 2 * rng.below(2), uint16_t(rng.range(0x8000, 0xFFFF)));
}
