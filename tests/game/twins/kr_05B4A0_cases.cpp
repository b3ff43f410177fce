// Diving enemy swing, timer running: the course toward the spawn byte at
// rates from 0 to the largest, the heading sprite deep below the plane.
#include "tests/game/twins/dive_cases.h"

TWIN_CASES(05B4A0, 300) {
  using namespace dive_cases;
  static constexpr uint8_t VARIANTS[] = {0, 2, 0x80};
  Dive d = enemy(c, rng, depth(rng, 0x5000, 0x60000), 0, rng.pick(VARIANTS));
  c.ram16(d.at + DV_TIMER, uint16_t(rng.one_in(4) ? 1 : rng.range(1, 60)));
  static constexpr uint16_t RATES[] = {0, 3, 192, 384, 1};
  if (rng.one_in(2)) c.ram16(d.at + DV_YAW_RATE, rng.pick(RATES));
  static constexpr uint16_t YAWS[] = {0x4000, 0x0000, 0xC000, 0x4080, 0xC0FF};
  if (rng.one_in(2)) c.ram16(d.at + DV_YAW, rng.pick(YAWS));
}
