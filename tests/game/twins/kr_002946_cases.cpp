// Random numbers: any state, the division overflowing from 0x13570000 up.
#include "tests/game/twins/twin.h"

namespace {
constexpr uint32_t RNG_STATE = 0x4000F6;
constexpr uint32_t NO_DIVISION = 0x13570000;
}  // namespace

TWIN_CASES(002946, 256) {
  uint32_t state = rng.next();
  if (rng.one_in(4)) state = NO_DIVISION + uint32_t(rng.range(-2, 2));
  if (rng.one_in(8)) state = 0;
  c.ram32(RNG_STATE, state);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
