// Ground gun vehicle moving: a travel command running, or the script read
// through jumps to a hold, an end or a new command; the treads stepping
// either way, braking on frames 2 and 5, at every speed class.
#include "tests/game/twins/gun_vehicle_cases.h"

TWIN_CASES(05C3FA, 300) {
  uint32_t rec = gun_vehicle_cases::vehicle(c, rng, 2);
  gun_vehicle_cases::moving(c, rng, rec, script_cases::SCRIPTS);
}
