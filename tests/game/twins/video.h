/* The video memories and shadows the video set-up writes, as its twins
   (through video.inc) and their case generators see them: plain defines
   for both, then the cases' helpers. */
#ifndef TVN_TWIN_VIDEO_H
#define TVN_TWIN_VIDEO_H

#define SCREEN_FLIP 0x004022AF
#define PLAYFIELD_RAM 0x00610000
#define PLAYFIELD_BYTES 0x2000
#define LINE_RAM 0x00620000
#define LINE_RAM_BYTES 0x10000
#define LINE_COLUMN_BYTES 0x200 /* 256 line words */
#define LINE_COPY 0x800         /* each column has its copy this far up */
#define COLUMN_FILL 0x0027DE
#define LINE_EFFECTS 0x00402330
#define SPRITE_RAM 0x00600000
#define SPRITE_BANK_2 0x00608000 /* the second bank */
#define SPRITE_BANK 0x00400008  /* long: the bank the game fills */
#define POINTER_SELECTION 0x009A6C

/* The layer shadows the frame service takes into the video registers. */
#define LAYER_SCROLL 0x004000A8 /* 4 pairs of longs */
#define LAYER_OFFSET_Y 0x004000C8
#define LAYER_OFFSET_X 0x004000CA
#define LAYER_DEPTH 0x004000CC  /* 4 words */
#define LAYER_CONTROL 0x004000DC /* 7 words */

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace video {

// The screen-flip byte: mostly one of the two settings the game writes,
// now and then any non-zero byte.
inline void screen_flip(TwinCase &c, TwinRng &rng) {
  uint8_t flip = rng.one_in(2) ? 0 : rng.one_in(3) ? uint8_t(1 + rng.below(255)) : 1;
  c.ram8(SCREEN_FLIP, flip);
}

// Video RAM as random as work RAM, so that a stray or missing write shows.
inline void random_ram(TwinCase &c, TwinRng &rng, uint32_t addr, uint32_t bytes) {
  for (uint32_t a = addr; a < addr + bytes; a += 4) c.ram32(a, rng.next());
}

// Random playfield n and the line-RAM columns its set-up fills (the
// 0x3F column and the one 0x6000 below it, with their copies).
inline void random_playfield(TwinCase &c, TwinRng &rng, int n) {
  random_ram(c, rng, PLAYFIELD_RAM + uint32_t(n) * PLAYFIELD_BYTES, PLAYFIELD_BYTES);
  for (uint32_t column : {0x62A000u, 0x624000u}) {
    uint32_t at = column + uint32_t(n) * LINE_COLUMN_BYTES;
    random_ram(c, rng, at, LINE_COLUMN_BYTES);
    random_ram(c, rng, at + LINE_COPY, LINE_COLUMN_BYTES);
  }
}

// The layer control shadows with the enable bits in every state: each word
// random, or with its bit (13, or 9 in 0x4000DE) set or clear.
inline void layer_controls(TwinCase &c, TwinRng &rng) {
  for (uint32_t i = 0; i < 7; i++) {
    uint16_t bit = i == 1 ? 0x0200 : 0x2000;
    uint16_t w = uint16_t(rng.next());
    if (rng.one_in(3)) w = rng.one_in(2) ? uint16_t(w | bit) : uint16_t(w & ~bit);
    c.ram16(LAYER_CONTROL + 2 * i, w);
  }
}

}  // namespace video

#endif
#endif
