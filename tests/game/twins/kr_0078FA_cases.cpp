// Player 1's prompt: no game or prompts off (nothing), or the texts of a
// player who started before, in text RAM of random cells.
#include "tests/game/twins/player_start.h"

TWIN_CASES(0078FA, 200) {
  player_start::game(c, rng);
  c.ram16(IN_GAME_1, uint16_t(rng.next()));
  if (!rng.one_in(4)) {
    c.ram8(GAME_FLAGS, uint8_t(0x80 | rng.next()));
    c.ram8(NO_PROMPT, uint8_t(rng.below(0x80)));
    c.ram8(IN_GAME_1 + 1, uint8_t(1 + rng.below(255)));
    c.ram8(CONTINUE_OPTION, 0);
  } else if (rng.one_in(2)) {
    c.ram8(GAME_FLAGS, uint8_t(rng.below(0x80)));
  } else {
    c.ram8(NO_PROMPT, uint8_t(0x80 | rng.next()));
  }
  player_start::prompt_text(c, rng, 0x007922, 24);
  player_start::prompt_text(c, rng, 0x007B4C, 24);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
