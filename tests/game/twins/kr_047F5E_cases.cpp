// Curved beam, first frame: see beam_cases::frame; the terms it sets start
// random.
#include "tests/game/twins/beam_cases.h"

TWIN_CASES(047F5E, 300) {
  beam_cases::frame(c, rng);
  for (uint32_t at : {BEAM_DIVISOR, BEAM_BEND}) c.ram16(c.a[4] + at, uint16_t(rng.next()));
  for (uint32_t at : {BEAM_TURN, BEAM_LENGTH}) c.ram32(c.a[4] + at, rng.next());
}
