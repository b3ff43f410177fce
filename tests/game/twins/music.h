/* The music requests' variables and table, as the twins of the music
   routines and their case generators see them: plain defines for both
   (the twins take them through music.inc), then the cases' helpers. */
#ifndef TVN_TWIN_MUSIC_H
#define TVN_TWIN_MUSIC_H

#include "tests/game/twins/sound.h"

#define MUSIC_REQUEST 0x00402316 /* word: the piece requested, not yet faded */
#define MUSIC_PLAYING 0x00402318 /* word: the piece playing */
#define MUSIC_TABLE 0x00005A3C   /* ROM: the sound code word of piece n at + 2n */
#define MUSIC_PIECES 14

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace music {

// A piece number: none, each of the pieces, just past them, far past them.
inline uint16_t piece(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 1, MUSIC_PIECES, MUSIC_PIECES + 1, 0x7FFF};
  return rng.one_in(4) ? rng.pick(EDGES) : uint16_t(rng.below(MUSIC_PIECES + 4));
}

// The music table: distinct sound codes for the pieces, each returned
// code below 64 so that the made-up sound table holds it.
inline void table(TwinCase &c, TwinRng &rng, uint16_t (&codes)[MUSIC_PIECES + 1]) {
  for (uint16_t n = 1; n <= MUSIC_PIECES; n++) {
    codes[n] = uint16_t(3 * n + rng.below(3));
    c.rom16(MUSIC_TABLE + 2 * n, codes[n]);
  }
}

// A fade of the requested piece: none requested, a piece whose code's
// channel the game started or not (its channel byte with bit 7 or not,
// its level byte with bit 7 or not), a number past the pieces; the ring
// index at 1020 now and then, where the packet wraps.
inline void fade(TwinCase &c, TwinRng &rng) {
  uint16_t codes[MUSIC_PIECES + 1];
  table(c, rng, codes);
  uint16_t n = piece(rng);
  c.ram16(MUSIC_REQUEST, n);
  c.ram32(SOUND_TABLE_PTR, sound::TABLE);
  for (uint16_t p = 1; p <= MUSIC_PIECES; p++) {
    uint32_t at = sound::ENTRIES + sound::ENTRY_SIZE * codes[p];
    c.rom32(sound::TABLE + 4 * codes[p], at);
    uint8_t channel = sound::channel_byte(rng);
    uint8_t bytes[] = {uint8_t(rng.below(5)), channel, uint8_t(rng.next()), uint8_t(rng.next())};
    for (uint32_t i = 0; i < 4; i++) c.rom8(at + i, bytes[i]);
    c.ram8(SOUND_CHANNEL_FLAGS + (channel & 0x7F), sound::channel_flag(rng, channel));
  }
  if (rng.one_in(4))
    c.ram16(SOUND_INDEX, 2 * 1020);
  else
    sound::ring_index(c, rng);
}

}  // namespace music

#endif
#endif
