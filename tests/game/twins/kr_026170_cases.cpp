// The frame tiles over any text and HUD state.
#include "tests/game/twins/hud_cases.h"

TWIN_CASES(026170, 20) {
  text::random_text_ram(c, rng);
  for (uint32_t a4 : {PLAYER_1, PLAYER_2}) {
    c.ram32(a4 + PL_HUD_ROUTINE, rng.next());
    c.ram16(a4 + PL_LASERS_IN_USE, uint16_t(rng.next()));
  }
}
