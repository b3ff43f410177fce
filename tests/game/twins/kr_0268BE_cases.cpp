// The long label of either player, one to fifteen characters.
#include "tests/game/twins/hud_cases.h"

TWIN_CASES(0268BE, 100) {
  bool second;
  ship::pick_player(c, rng, second);
  hud::label(c, rng, 0x02690A, 15);
  text::random_text_ram(c, rng);
}
