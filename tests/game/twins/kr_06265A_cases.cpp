// Attack cycle reset: counters about the multiples of 80 (the worked 79 and
// 170), negative; d0's upper word clear mostly, else any (a quotient that
// overflows leaves d0 undivided).
#include "tests/game/twins/hatch_carrier_cases.h"

using namespace hatch_carrier_cases;

TWIN_CASES(06265A, 150) {
  const uint32_t rec = carrier(c, rng, true);
  static constexpr int16_t COUNTS[] = {79, 80, 81, 159, 160, 170, 0, -1, 0x7FFF, -0x8000};
  c.ram16(rec + HC_ATTACK_COUNT, uint16_t(rng.one_in(2) ? rng.pick(COUNTS) : int16_t(rng.next())));
  static constexpr uint32_t HIGH[] = {0, 0, 0, 1, 79, 80, 0xFFFF};
  c.d[0] = (rng.one_in(4) ? rng.next() : rng.pick(HIGH)) << 16 | rng.below(0x10000);
}
