// Random numbers: any state, states that divide, the division overflowing
// from 0x13570000 up, and the sequence from 0.
#include "tests/game/twins/twin.h"

namespace {
constexpr uint32_t RNG_STATE = 0x4000F6;
constexpr uint32_t NO_DIVISION = 0x13570000;
constexpr uint32_t FROM_ZERO[] = {0, 0x52A3D712, 0xCFB7C2E0};
}  // namespace

TWIN_CASES(002946, 256) {
  uint32_t state;
  switch (rng.below(8)) {
    case 0: state = rng.pick(FROM_ZERO); break;
    case 1: state = NO_DIVISION + uint32_t(rng.range(-2, 2)); break;
    case 2:
    case 3: state = rng.below(NO_DIVISION); break;
    default: state = rng.next(); break;
  }
  c.ram32(RNG_STATE, state);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
