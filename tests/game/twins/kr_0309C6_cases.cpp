// An idle laser of either player: its sparks live or gone; now and then
// a lock or a free shot that arms it, its marker drawn at once.
#include "tests/game/twins/flight_cases.h"

TWIN_CASES(0309C6, 300) {
  int p = int(rng.below(2));
  uint32_t at = flight_cases::record(c, rng, p);
  if (rng.one_in(3)) {
    flight_cases::waiting(c, rng, at, p);
    c.ram16(at + LASER_STATE, rng.one_in(2) ? LOCKED : uint16_t(2 + rng.below(0xFFFE)));
  } else {
    c.ram16(at + LASER_STATE, 0);
    flight_cases::target(c, rng, at, rng.one_in(2));
    flight_cases::sparks(c, rng, at);
    flight_cases::depth_list(c, rng, !rng.one_in(4));
  }
}
