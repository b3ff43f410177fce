// Turn of the current object's heading.
#include "tests/game/twins/effects.h"
#include "tests/game/twins/turn_cases.h"

TWIN_CASES(03A9AE, 300) {
  uint32_t at = effects::object(c, rng);
  c.ram16(at + OBJ_HEADING, turn_cases::turn(c, rng));
}
