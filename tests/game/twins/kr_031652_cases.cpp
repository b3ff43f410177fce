// The lock marker of a laser of either player, at each step of its
// growth, in stage 1 or another, into flat list C with room.
#include "tests/game/twins/flight_cases.h"

TWIN_CASES(031652, 300) {
  uint32_t at = flight_cases::record(c, rng, int(rng.below(2)));
  flight_cases::target_sprite(c, rng, at, false);
}
