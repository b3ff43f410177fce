// An armed laser of either player counting down (not to its end): its
// marker at each step of its growth, its target in front or behind, flat
// list C with room or full, and its sparks live or gone.
#include "tests/game/twins/flight_cases.h"

TWIN_CASES(0309DC, 300) {
  int p = int(rng.below(2));
  flight_cases::waiting(c, rng, flight_cases::record(c, rng, p), p);
}
