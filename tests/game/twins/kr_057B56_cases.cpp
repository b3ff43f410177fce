// Projected satellite part: every part index, both emitters, positions
// whose division fits or overflows, part depths at the edges of the
// accepted divisors or anywhere (never a divisor of 0), shrink words that
// scale the offsets or wrap them.
#include "tests/game/twins/large_enemy_cases.h"

TWIN_CASES(057B56, 256) {
  uint32_t camera = depth_list::emitter(c, rng);
  large_enemy_cases::Offsets o = large_enemy_cases::part_offsets(c, rng);
  uint32_t at = large_enemy_cases::owner(c, rng);
  uint32_t i = rng.below(16);
  c.d[6] = (rng.next() & 0xFFFF0000) | i;
  c.d[7] = rng.one_in(2) ? rng.next() & 0xFFFF0000 : rng.next() | 1;
  uint32_t z;
  do z = depth_list::depth(rng); while (uint16_t((z >> 8) + 256) == 0);
  c.ram32(at + 16, z - uint32_t(int32_t(o.z(i))));
  int16_t d = int16_t(uint16_t((z >> 8) + 256));
  c.ram32(at + 8, camera + depth_list::dividend(rng, d));
  c.ram32(at + 12, depth_list::dividend(rng, d));
  depth_list::zoom_bytes(c, rng, d);
}
