// The sprite hold: its count about running out (then the brake, the depth
// speed cleared and the climb's first step from rest), under each of the
// five movement modes, at any depth, with the two animated sprites.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043BF2, 250) {
  const uint16_t t = timer(rng);
  const bool out = runs_out(t);
  // At the time-out the body runs at the depth the climb's step leaves.
  const Climb from = climb_start(rng, true);
  const Climb to = climb(from.z, 0);
  Body b = out ? body(c, rng, ANYWHERE, &to.z) : body(c, rng, ANYWHERE);
  if (out) c.ram32(b.rec + OBJ_POS_Z, from.z);
  // The climb's tail draws the side parts only: off the plane.
  sides(c, rng, b, NO_SIDE);
  static constexpr uint32_t MODES[] = {BOSS_GLIDE, BOSS_APPROACH_8, BOSS_BRAKE, BOSS_APPROACH_32, BOSS_CONSTANT};
  movement(c, rng, b.rec, MODES);
  c.ram16(b.rec + BS_TIMER, t);
  animated(c, rng, b.rec);
}
