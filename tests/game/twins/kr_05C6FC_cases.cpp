// Ground gun vehicle, gun state: gun idle, aiming or firing, pauses about
// to run out, the turret's frame bands, locks, the fire window and the
// players' distance, lasers that damage or destroy it (with entry kind 7
// and others), on screen or leaving it.
#include "tests/game/twins/gun_vehicle_cases.h"

TWIN_CASES(05C6FC, 300) {
  static constexpr uint16_t MODES[] = {0, 1, 2, 2, 2, 3, 0x8000};
  gun_vehicle_cases::vehicle(c, rng, rng.pick(MODES));
}
