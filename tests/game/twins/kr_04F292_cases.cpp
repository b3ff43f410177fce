// A target x: nobody, either or both in play; for both, player 2's half x
// with a low word on either side of 95; the players on either side of the
// camera and at it; with and without the spawn variant, both spawn sides.
#include "tests/game/twins/carrier_enemy_cases.h"

TWIN_CASES(04F292, 300) {
  uint32_t at = carrier_enemy_cases::record(c, rng);
  int32_t camera = rng.range(-0x400000, 0x400000);
  c.ram32(CE_CAMERA_X, uint32_t(camera));
  carrier_enemy_cases::in_play(c, rng);
  carrier_enemy_cases::players_x(c, rng, camera + rng.range(-0x3000, 0x3000));
  if (rng.one_in(3)) {
    // Player 2's x >> 1 with a low word at the test's edge.
    static constexpr uint16_t HALVES[] = {0, 94, 95, 96, 97, 0xFFFF};
    uint32_t p2 = (uint32_t(camera + rng.range(-0x1000, 0x1000)) & 0xFFFE0000) | uint32_t(rng.pick(HALVES)) << 1 |
                  rng.below(2);
    c.ram32(CE_PLAYER_2 + CE_PLAYER_X, p2);
  }
  if (rng.one_in(5)) c.ram32(CE_PLAYER_1 + CE_PLAYER_X, uint32_t(camera));
  c.ram8(at + CE_SPAWN_VARIANT, rng.one_in(2) ? 0 : uint8_t(rng.next() | 1));
  c.ram8(at + CE_SPAWN_SIDE, uint8_t(rng.next()));
  c.ram32(CE_RNG, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
}
