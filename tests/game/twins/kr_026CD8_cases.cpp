// Entries of either player: the HUD mode on both sides of bit 7 with the
// entry sound's gate closed, the level reset flag either way, any lives
// display, the camera on either side of the range's centre.
#include "tests/game/twins/ship.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/text.h"

TWIN_CASES(026CD8, 200) {
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  ship::extend_not_due(c, rng, a4, second);
  sound::gate(c, rng, false);
  // The gate may have set the game flags: the extend stays not due.
  c.ram32(PL_EXTEND_SCORE + a4, 0xFFFFFFFF);
  c.ram32(second ? PL_SCORE_2 : PL_SCORE_1, rng.below(0x99999999));
  c.ram8(PL_HUD_MODE, uint8_t(rng.next()));
  c.ram8(a4 + PL_LEVEL_RESET, uint8_t(rng.next()));
  c.ram16(a4 + PL_LIVES, uint16_t(rng.range(1, 12)));
  text::digit_tiles(c, rng);
  c.ram8(a4 + PL_HIT_FLAG, uint8_t(rng.next()));
  c.ram32(PL_CAMERA_X, uint32_t(rng.range(-0x80000, 0x80000)));
  c.ram32(PL_X_CENTRE, uint32_t(rng.range(-0x80000, 0x80000)));
}
