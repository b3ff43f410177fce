// Waiting for the aim: the turret on, next to or far from the direction
// it turns to, on re-aim frames and between them.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03EDB8, 300) {
  uint32_t at = gunflyer_states::over_plane(c, rng);
  gunflyer_states::running(c, rng, at, GF_WAIT_AIM);
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
