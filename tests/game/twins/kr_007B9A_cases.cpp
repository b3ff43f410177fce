// Player 2's prompt: no game or prompts off, a start before without the
// continue option, credits there (started before or not), or coins still
// needed (one, none, many, more than counted); never the region that gives
// up.
#include "tests/game/twins/player_start.h"

TWIN_CASES(007B9A, 300) {
  static constexpr uint16_t NEEDED[] = {1, 1, 1, 0, 2, 0xFFFF, 0x8000};
  player_start::game(c, rng);
  c.rom16(REGION, rng.pick({uint16_t(0), uint16_t(1), uint16_t(3), uint16_t(rng.next() | 4)}));
  uint32_t path = rng.below(7);
  if (path < 6) {
    c.ram8(GAME_FLAGS, uint8_t(0x80 | rng.next()));
    c.ram8(NO_PROMPT, uint8_t(rng.below(0x80)));
  }
  bool before = rng.one_in(2);
  c.ram16(IN_GAME_2, uint16_t(rng.next() & (before ? 0xFFFF : 0xFF00)));
  if (before) c.ram8(IN_GAME_2 + 1, uint8_t(1 + rng.below(255)));
  if (path < 2 && before) c.ram8(CONTINUE_OPTION, 0);
  if (path >= 2 && before) c.ram8(CONTINUE_OPTION, uint8_t(1 + rng.below(255)));
  c.ram16(CREDITS, path < 4 ? uint16_t(1 + rng.below(9)) : 0);
  uint16_t coins = uint16_t(rng.below(10));
  c.ram16(COIN_COUNT, coins);
  c.ram16(COINAGE_1, uint16_t(coins + (rng.one_in(2) ? rng.pick(NEEDED) : rng.next())));
  player_start::prompt_text(c, rng, 0x007BC2, 40);
  player_start::prompt_text(c, rng, 0x007C68, 30);
  player_start::prompt_text(c, rng, 0x007B26, 22);
  player_start::prompt_text(c, rng, 0x007B3C, 16);
  player_start::prompt_text(c, rng, 0x007B4C, 52);
  player_start::prompt_text(c, rng, 0x007B80, 13);
  player_start::prompt_text(c, rng, 0x007B8D, 13);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
