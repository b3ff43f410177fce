// Stop the piece playing: none, each piece with its code's channel or
// voice started or not, numbers past the pieces (cleared, nothing sent).
#include "tests/game/twins/music.h"

TWIN_CASES(005A90, 300) {
  uint16_t codes[MUSIC_PIECES + 1];
  music::table(c, rng, codes);
  uint16_t n = music::piece(rng);
  c.ram16(MUSIC_PLAYING, n);
  c.ram16(MUSIC_REQUEST, rng.one_in(2) ? n : uint16_t(rng.below(MUSIC_PIECES + 1)));
  if (n >= 1 && n <= MUSIC_PIECES) sound::stop_code(c, rng, codes[n]);
  sound::ring_index(c, rng);
}
