// Rising: screen rows up to the swoop's 51 and below, the cruise at any
// heading and speed. Past row 51 the swoop starts and the draw step meets
// the effect sprite, which is the interpreter's.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03EB2A, 300) {
  uint32_t at = gunflyer_states::in_air(c, rng, false);
  gunflyer_states::running(c, rng, at, GF_RISING_CLIMB);
  static constexpr int32_t ROWS[] = {51, 0, -256};
  c.ram16(at + GF_SCREEN_Y, uint16_t(std::min(51, gunflyer_states::near(rng, ROWS, -300, 51))));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
  c.ram8(at + GF_LOCKED, 0);
}
