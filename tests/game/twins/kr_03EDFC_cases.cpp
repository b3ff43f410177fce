// The firing run: its frame count before, at and past the end (40), the
// turret's animation at its wrap, shots due or not by the fire clock. A
// shot due while a player is in play is the interpreter's: then no player
// is in play.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03EDFC, 300) {
  uint32_t at = gunflyer_states::over_plane(c, rng);
  gunflyer_states::running(c, rng, at, GF_FIRING_RUN);
  static constexpr int32_t RUNS[] = {39, 1, 7, 15};
  bool off = rng.one_in(8);
  uint8_t run = uint8_t(gunflyer_states::near(rng, RUNS, 0, 255));
  c.ram8(at + GF_FIRE_CLOCK, off ? 0xFF : 0);
  c.ram8(at + GF_FIRE_RUN, run);
  if (!off && uint8_t(run + 1) % 8 == 0 && run + 1 != 40) c.ram8(GF_PLAYERS_IN_PLAY, 0);
  static constexpr int32_t FRAMES[] = {11, 0};
  c.ram16(at + GF_GUN_FRAME, uint16_t(std::clamp(gunflyer_states::near(rng, FRAMES, 0, 11), 0, 11)));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
