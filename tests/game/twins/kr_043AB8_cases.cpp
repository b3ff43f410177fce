// The second phase's entry: velocities whose quarter rounds (3, -1, -4)
// or any, the random byte's signs (0x80, 0x7F), requests cleared whatever
// they held, the right gun, shoulder and arm the build carries.
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(043AB8, 200) {
  Fields f = fields(rng, BS_PHASE_TWO);
  Plan p;
  p.requests = 0;
  limbs(rng, p, PHASE_TWO);
  Body b = begin(c, rng, PHASE_TWO);
  finish(c, rng, b, PHASE_TWO, p, f.d);
  write(c, b, f);
  static constexpr int32_t QUARTERS[] = {3, -1, -4, 4, -3, 0, 0x7FFFFFFF, -0x7FFFFFFF - 1};
  for (uint32_t off : {BS_VX, BS_VY})
    if (rng.one_in(2)) c.ram32(b.rec + off, uint32_t(rng.pick(QUARTERS)));
  static constexpr uint8_t BYTES[] = {0x80, 0x7F, 0x00, 0xFF, 0x01};
  if (rng.one_in(2)) c.ram8(BS_RNG, rng.pick(BYTES));
}
