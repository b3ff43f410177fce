// Steering: any direction byte and speed word (the upper halves random),
// velocities small or at the long's edges.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(040942, 300) {
  uint32_t a4 = gunflyer_cases::record(c, rng);
  trig::table(c, rng);
  static constexpr uint16_t SPEEDS[] = {704, 88, 0, 0x7FFF, 0x8000, 0xFFFF};
  c.d[2] = (rng.next() & 0xFFFF0000) | (rng.one_in(2) ? rng.pick(SPEEDS) : uint16_t(rng.next()));
  c.d[6] = rng.next();
  c.ram32(a4 + OBJ_VEL_X, gunflyer_cases::velocity(rng));
  c.ram32(a4 + OBJ_VEL_Y, gunflyer_cases::velocity(rng));
  c.ram32(a4 + OBJ_POS_X, rng.next());
  c.ram32(a4 + OBJ_POS_Y, rng.next());
}
