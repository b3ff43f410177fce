// The drift: on screen or above it, the phase word short of, at and past
// its 8192 limit (and wrapping from the top), every variant, depth 0 or
// not, any velocity.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03EFB0, 300) {
  uint32_t at = gunflyer_states::near_ground(c, rng);
  gunflyer_states::running(c, rng, at, GF_DRIFT);
  static constexpr int32_t ROWS[] = {0, -1};
  c.ram16(at + GF_SCREEN_Y, uint16_t(gunflyer_states::near(rng, ROWS, -300, 300)));
  static constexpr int32_t PHASES[] = {8136, 8137, 8176, 8192, 0xFFC8, 0};
  c.ram16(at + GF_PHASE, uint16_t(gunflyer_states::near(rng, PHASES, 0, 0xFFFF)));
  gunflyer_states::variant(c, rng, at, GF_DRIFT_DIRECTIONS);
  c.ram32(at + GF_POS_Z, rng.one_in(4) ? 0 : rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x100, 0x8000)));
  for (uint32_t v : {GF_VEL_X, GF_VEL_Y}) c.ram32(at + v, rng.one_in(6) ? rng.next() : uint32_t(rng.range(-0x800, 0x800)));
}
