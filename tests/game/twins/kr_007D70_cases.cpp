// Player 1's record: any options, lists ending at once or not, offsets
// forward and back.
#include "tests/game/twins/player_start.h"

TWIN_CASES(007D70, 200) {
  c.ram16(IN_GAME_1, uint16_t(rng.next()));
  player_start::record(c, rng, RECORD_1);
  player_start::record_options(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
