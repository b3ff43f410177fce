// The short label of either player, one to seven characters.
#include "tests/game/twins/hud_cases.h"

TWIN_CASES(026872, 100) {
  bool second;
  ship::pick_player(c, rng, second);
  hud::label(c, rng, 0x0268B6, 7);
  text::random_text_ram(c, rng);
}
