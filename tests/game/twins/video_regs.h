/* The video control registers and the work-RAM shadows they are refreshed
   from, as the twins of the frame service and their case generators see
   them: plain defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_VIDEO_REGS_H
#define TVN_TWIN_VIDEO_REGS_H

#define VIDEO_REGS 0x00660000
#define SCREEN_FLIP 0x004022AF
#define VIDEO_UPDATE_ENABLE 0x004000A2
#define LAYER_SCROLL 0x004000A8 /* two longs per playfield */
#define DISPLAY_OFFSET 0x004000C8 /* two words */
#define VIDEO_BASES 0x00000D76 /* ROM: ten base words, then ten when flipped */
#define VIDEO_BASES_FLIPPED 0x00000D8A

/* Line RAM and the work-RAM words the line refresh writes there. */
#define LINE_BASE 0x0062443E /* the control words' line, flipped below */
#define LINE_BASE_FLIPPED 0x006245C0
#define LINE_TABLES 0x0062443E /* the raster tables' first visible line */
#define LINE_TABLES_FLIPPED 0x00624402
#define FADE_LINE 0x0062623E
#define FADE_LINE_FLIPPED 0x006263C0
#define LAYER_DEPTH 0x004000CC /* four words */
#define LAYER_CONTROL 0x004000D4 /* eleven words */
#define BASE_FADE 0x004000D6
#define SCREEN_FADE 0x004000EA
#define SCREEN_FADE_FORCE 0x004000EC
#define SCREEN_FADE_HOLD 0x004000ED
#define TABLE_COPY 0x00402330 /* two switch bytes */
#define FILL_PLAIN 0x00402332 /* the double-buffer byte */
#define LINE_FLAGS 0x00402334 /* three pairs: flags, previous flags */
#define LINE_WORDS 0x00402364 /* six words */
#define RASTER_T0 0x00402374
#define RASTER_T1 0x00402538
#define RASTER_T2 0x004026FC
#define RASTER_LONGS 112
#define LINE_RAM 0x00620000
#define LINE_RAM_SIZE 0x10000

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace video {

// Scroll longs near the edges the shifts and the negation meet, or any.
inline uint32_t scroll(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0, 1, 0x1FF, 0x200, 0x3FF, 0x400, 0xFC00, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
  switch (rng.below(4)) {
    case 0: return rng.pick(EDGES);
    case 1: return rng.below(0x40000);
    default: return rng.next();
  }
}

// The shadows and the ROM base words, flipped or not.
inline void registers_case(TwinCase &c, TwinRng &rng) {
  c.ram8(SCREEN_FLIP, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
  for (uint32_t i = 0; i < 8; i++) c.ram32(LAYER_SCROLL + 4 * i, scroll(rng));
  for (uint32_t i = 0; i < 2; i++) c.ram16(DISPLAY_OFFSET + 2 * i, uint16_t(rng.one_in(3) ? rng.below(16) : rng.next()));
  for (uint32_t i = 0; i < 20; i++) c.rom16(VIDEO_BASES + 2 * i, uint16_t(rng.next()));
}

inline uint8_t switch_byte(TwinRng &rng) { return rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)); }

// Flags and previous flags of one line flag group: unchanged, one bit or
// all changed, within the low four bits or not.
inline void flag_group(TwinCase &c, TwinRng &rng, uint32_t at) {
  uint8_t f = uint8_t(rng.one_in(2) ? rng.below(16) : rng.next());
  uint8_t previous = rng.one_in(2) ? f : uint8_t(rng.one_in(2) ? f ^ 1u << rng.below(8) : rng.next());
  c.ram8(at, f);
  c.ram8(at + 1, previous);
}

// The line refresh: disabled now and then, flipped or not, the fade word
// held, forced or plain, the three flag groups, the fill double-buffered
// or not, either raster table switch or both.
inline void line_ram_case(TwinCase &c, TwinRng &rng) {
  c.ram8(VIDEO_UPDATE_ENABLE, rng.one_in(8) ? 0 : switch_byte(rng) | 1);
  c.ram8(SCREEN_FLIP, switch_byte(rng));
  c.ram8(SCREEN_FADE_FORCE, uint8_t(rng.next()));
  c.ram8(SCREEN_FADE_HOLD, uint8_t(rng.next()));
  for (uint32_t g = 0; g < 3; g++) flag_group(c, rng, LINE_FLAGS + 2 * g);
  c.ram8(FILL_PLAIN, switch_byte(rng));
  c.ram8(TABLE_COPY, switch_byte(rng));
  c.ram8(TABLE_COPY + 1, switch_byte(rng));
}

}  // namespace video

#endif
#endif
