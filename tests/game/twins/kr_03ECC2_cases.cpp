// The chase: y on both sides of 0x5800 and negative (beyond it, unsigned),
// the nearer chase and its reversal following in the same frame; locked
// on, the dive away at depths on both sides of 0x10000.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03ECC2, 300) {
  bool locked = rng.one_in(3);
  uint32_t at = locked ? gunflyer_states::in_air(c, rng, false) : gunflyer_states::over_plane(c, rng);
  gunflyer_states::running(c, rng, at, GF_CHASE);
  c.ram8(at + GF_LOCKED, locked ? 0xFF : 0);
  static constexpr int32_t ROWS[] = {0x5800, 0, -0x100};
  c.ram32(at + GF_POS_Y, uint32_t(gunflyer_states::near(rng, ROWS, -0x8000, 0xA000)));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
  if (!locked) return;
  static constexpr int32_t DEPTHS[] = {0xFFFF, 0x10000, 0};
  c.ram32(at + GF_POS_Z, uint32_t(gunflyer_states::near(rng, DEPTHS, 0, 0x20000)));
  c.ram32(at + GF_VEL_Z, rng.next());  // cleared by the dive
}
