// The swoop: every phase but the one that ends it (127 before the step),
// with the flight frames of 120..135 and the ground frames around them,
// any drift and speed, the effect sprite on or off.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03EB7E, 300) {
  uint32_t at = gunflyer_states::near_ground(c, rng);
  gunflyer_states::running(c, rng, at, GF_SWOOP);
  static constexpr int32_t PHASES[] = {0, 7, 118, 119, 126, 134, 135, 255};
  uint8_t phase = uint8_t(gunflyer_states::near(rng, PHASES, 0, 255));
  c.ram8(at + GF_PHASE, phase == 127 ? 126 : phase);
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
  c.ram32(at + GF_DRIFT_X, uint32_t(rng.range(-0x400, 0x400)));
  c.ram32(at + GF_SWOOP_DX, rng.one_in(4) ? 0 : uint32_t(rng.range(-0x400, 0x400)));
  c.ram32(at + GF_POS_Z, rng.one_in(4) ? rng.next() : uint32_t(rng.range(0, 0x30000)));
  c.ram8(at + GF_LOCKED, 0);
}
