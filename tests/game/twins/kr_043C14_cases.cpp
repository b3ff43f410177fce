// The climb: from the worked depths and speeds (8192 from rest, 100 at
// 128 passing the plane), near the plane, a depth with bit 31 set, or
// arrived (then the hold on the plane starts); under the four movement
// modes its tail carries; the side parts drawn off the plane, the wing
// pieces drifting and the lost right gun flying off now and then.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043C14, 250) {
  Climb from = climb_start(rng, rng.one_in(3));
  if (rng.one_in(5)) from.z = 0;
  const Climb to = climb(from.z, from.vz);
  Body b = body(c, rng, ANYWHERE, &to.z);
  c.ram32(b.rec + OBJ_POS_Z, from.z);
  c.ram32(b.rec + BS_VZ, from.vz);
  sides(c, rng, b, NO_SIDE);
  static constexpr uint32_t MODES[] = {BOSS_BRAKE, BOSS_APPROACH_8, BOSS_APPROACH_32, BOSS_CONSTANT};
  movement(c, rng, b.rec, MODES);
  c.ram16(b.rec + BS_TIMER, uint16_t(rng.next()));
  animated(c, rng, b.rec);
  if (rng.one_in(3)) gun_flying_off(c, rng, b);
  wing_drifts(c, rng, b);
}
