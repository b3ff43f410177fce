// Explosion frame, its sound not due (the gate closed by each of its
// tests): the timer running out or not, volleys whose type-12 piece finds
// room or not, motions still, slow or in any of the sixteen sectors, and
// the script's first frame drawn into list E, full or not.
#include "tests/game/twins/effects.h"

TWIN_CASES(03AD4A, 300) {
  sound::gate(c, rng, false);
  effects::explosion(c, rng, {10, 12}, 0x3BA8B);
}
