// One player's kill score: its mask over its own lasers, with the credit
// of that player or of the other.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(0308E4, 300) {
  lasers_cases::kill(c, rng);
  c.a[0] = lasers_cases::area_at(rng) + rng.below(2);
  c.ram8(c.a[0], lasers_cases::mask(rng));
  int player = int(rng.below(2));
  c.a[1] = lasers_cases::laser(player, 0);
  uint16_t credit = (player ? 0x8000 : 0x4000) ^ (rng.one_in(6) ? 0xC000 : 0);
  c.d[1] = (rng.next() & 0xFFFF0000) | credit;
}
