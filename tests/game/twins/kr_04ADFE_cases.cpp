// The scripted ground enemy standing still: gun idle, aiming or firing,
// delays about to run out, lasers locked or not, on screen or leaving it.
#include "tests/game/twins/ground_enemy_cases.h"

TWIN_CASES(04ADFE, 300) {
  uint32_t rec;
  auto layer = ground_enemy_cases::object(c, rng, rec);
  ground_enemy_cases::body(c, rng, rec, layer);
}
