// The scripted ground enemy moving with its gun firing: a command of any
// type running, or the script read through jumps to a hold or an end.
#include "tests/game/twins/ground_enemy_cases.h"

TWIN_CASES(04ADC6, 300) {
  uint32_t rec;
  auto layer = ground_enemy_cases::object(c, rng, rec);
  ground_enemy_cases::body(c, rng, rec, layer);
  ground_enemy_cases::moving(c, rng, rec, false);
}
