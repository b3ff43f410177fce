// The left gun's burst step: the timer running or out, the bullets left
// none, one or more (the muzzle by their parity), the gun intact or
// wrecked, under any requests.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(045968, 300) {
  using namespace guns_cases;
  Gun g = gun(c, rng, false);
  body(c, rng, g, {false, false});
  bullets(c, rng);
  c.ram16(g.at(GN_TIMER), timer(rng));
  static constexpr uint16_t COUNTS[] = {0, 1, 2, 3, 4, 0xFFFF, 0x8000};
  c.ram16(g.at(GN_COUNT), rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(8)));
  c.ram8(g.boss + GN_ATTACKS, uint8_t(rng.next()));
}
