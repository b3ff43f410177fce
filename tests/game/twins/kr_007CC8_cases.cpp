// Player 1's start: see player_start::start; the serial ring in any
// state, the number reported of any length.
#include "tests/game/twins/player_start.h"
#include "tests/game/twins/serial.h"
#include "tests/game/twins/text.h"

TWIN_CASES(007CC8, 300) {
  player_start::start(c, rng, 0);
  c.ram16(START_NUMBER, serial::number(rng));
  serial::link(c, rng);
  text::random_text_ram(c, rng);
}
