// The last hold of the second phase: its count about running out (then
// the third phase's start and the selector's first count with its tick, a
// side part just lost or not), braking or moving on at any depth, the
// right side part settled or (while the hold goes on) settling, the wing
// pieces drifting and the lost right gun flying off now and then (while
// the hold goes on).
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043CAC, 250) {
  Body b = body(c, rng, ANYWHERE);
  sides(c, rng, b, BOTH_SIDES);
  static constexpr uint32_t MODES[] = {BOSS_BRAKE, BOSS_CONSTANT};
  movement(c, rng, b.rec, MODES);
  const uint16_t t = timer(rng);
  c.ram16(b.rec + BS_TIMER, t);
  // The selector's first count may not run out.
  difficulty(c, rng, 39);
  if (!runs_out(t)) {
    // (The selector's tick carries no wing piece.)
    wing_drifts(c, rng, b);
    if (rng.one_in(3)) gun_flying_off(c, rng, b);
    if (rng.one_in(2)) {
      static constexpr int32_t SETTLING[] = {10240 + 192, 10240 + 193, 10240 + 191, 11008, 10240};
      c.ram32(b.rec + SIDE_RIGHT + PART_ROUTINE, SIDE_SETTLE_RIGHT);
      c.ram32(b.rec + SIDE_RIGHT + SIDE_OFFSET, uint32_t(rng.one_in(2) ? rng.pick(SETTLING) : rng.range(10000, 11300)));
    }
  } else {
    tick(c, rng, b.rec, phase(rng));
  }
}
