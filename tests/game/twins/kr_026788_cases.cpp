// Blink steps from every counter value (bits above 2 any), messages of
// one to twenty characters, shot levels up to 0xFF (digit 0 after 0x0F).
#include "tests/game/twins/hud_cases.h"

TWIN_CASES(026788, 250) {
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  c.ram8(a4 + PL_HUD_BLINK, uint8_t(rng.next()));
  c.ram8(a4 + PL_SHOT_LEVEL, uint8_t(rng.one_in(2) ? rng.below(8) : rng.next()));
  hud::label(c, rng, 0x0267C4, 20);
  for (uint32_t d = 0; d < 16; d++) c.rom8(LARGE_DIGITS + d, uint8_t('0' + d % 10));
  text::large_font(c, rng);
  text::random_text_ram(c, rng);
}
