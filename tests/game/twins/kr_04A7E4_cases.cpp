// The homing flyer's charge: the muzzle flash while the timer runs, then
// the shot, fired (the recoil follows) or not (nobody in play, shots
// cancelled, the pool full: the flyer leaves toward a random point either
// side of the camera); D4 any, the shot's parameter.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A7E4, 300) {
  flyer_cases::homing(c, rng);
  flyer_cases::charge(c, rng);
  if (rng.one_in(2)) c.ram16(c.a[4] + FL_TIMER, uint16_t(rng.below(2)));
}
