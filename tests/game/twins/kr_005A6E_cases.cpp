// Request a piece: numbers 0, 15 and beyond change nothing; pieces 1 to 14
// are recorded while the gate drops the request (outside play with the
// attract sound or its gate off, or while the sound board restarts).
#include "tests/game/twins/music.h"

TWIN_CASES(005A6E, 300) {
  uint16_t codes[MUSIC_PIECES + 1];
  music::table(c, rng, codes);
  c.d[0] = (c.d[0] & 0xFFFF0000) | (rng.one_in(8) ? 0xFFFF : music::piece(rng));
  c.ram16(MUSIC_REQUEST, uint16_t(rng.below(MUSIC_PIECES + 1)));
  c.ram16(MUSIC_PLAYING, uint16_t(rng.below(MUSIC_PIECES + 1)));
  // A request that would be sent is not one to compare: in play or with
  // both attract flags set, the sound board is restarting.
  bool in_play = rng.one_in(3), attract = rng.one_in(3), gate = rng.one_in(2);
  bool restart = (in_play || (attract && gate)) || rng.one_in(4);
  c.ram8(GAME_FLAGS, uint8_t(in_play ? 0x80 | rng.next() : rng.below(0x80)));
  c.ram16(ATTRACT_SOUND, attract ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  c.ram8(ATTRACT_SOUND_GATE, gate ? uint8_t(1 + rng.below(255)) : 0);
  c.ram8(SOUND_RESTART, uint8_t(restart ? 0x80 | rng.next() : rng.below(0x80)));
}
