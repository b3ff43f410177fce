// Satellite part: every part index under random upper bits, both emitters,
// shrink words that scale the offsets up, down or wrap them, depths at the
// edges of the accepted divisors or anywhere.
#include "tests/game/twins/large_enemy_cases.h"

TWIN_CASES(057AAA, 256) {
  depth_list::emitter(c, rng);
  large_enemy_cases::Offsets o = large_enemy_cases::part_offsets(c, rng);
  uint32_t at = large_enemy_cases::owner(c, rng);
  c.d[6] = rng.next();
  uint32_t z = depth_list::depth(rng);
  c.ram32(at + 16, z - uint32_t(int32_t(o.z(c.d[6] & 15))));
  depth_list::zoom_bytes(c, rng, depth_list::divisor(z));
}
