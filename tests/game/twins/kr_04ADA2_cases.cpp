// The scripted ground enemy moving with a gun by the difficulty: a command
// of any type running, or the script read through jumps to a command, a
// hold (threshold below, at or above the difficulty) or an end.
#include "tests/game/twins/ground_enemy_cases.h"

TWIN_CASES(04ADA2, 300) {
  uint32_t rec;
  auto layer = ground_enemy_cases::object(c, rng, rec);
  ground_enemy_cases::body(c, rng, rec, layer);
  ground_enemy_cases::moving(c, rng, rec, true);
  c.ram8(rec + GE_SPAWN_STATE, uint8_t(rng.next()));
}
