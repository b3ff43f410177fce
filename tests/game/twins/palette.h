/* The palette queue, the colour tables and the colour cycling, as the twins
   of the palette routines and their case generators see them: plain defines
   for both (the twins take them through palette.inc), then the cases'
   helpers. */
#ifndef TVN_TWIN_PALETTE_H
#define TVN_TWIN_PALETTE_H

#define PALETTE_RAM 0x00440000
#define PALETTE_SIZE 0x8000

/* Component values by 5-bit index, one long each: an entry is the sum of
   the three. */
#define COLOUR_RED 0x000029A8
#define COLOUR_GREEN 0x00002A28
#define COLOUR_BLUE 0x00002AA8
#define COLOUR_LEVELS 32
#define RED_MASK 0x7C00
#define GREEN_MASK 0x03E0
#define BLUE_MASK 0x001F

/* The queue: typed entries packed from PALETTE_QUEUE up to the pointer. An
   entry is a type word, a count c (c + 1 colours), a palette byte offset,
   a step and, for copies and moves, the c + 1 colours. */
#define PALETTE_QUEUE_BUSY 0x00401598
#define PALETTE_QUEUE 0x0040159C
#define PALETTE_QUEUE_PTR 0x0040225C
#define PALETTE_QUEUE_END PALETTE_QUEUE_PTR
#define QUEUE_COPY 0
#define QUEUE_TOWARD 1
#define QUEUE_DARKEN 2
#define ENTRY_COUNT 2
#define ENTRY_OFFSET 4
#define ENTRY_STEP 6
#define ENTRY_COLOURS 8
/* The last start of an entry of c + 1 colours is this less 4c; of a darken
   entry, the other. */
#define QUEUE_LAST_COLOURS 0x00402250
#define QUEUE_LAST_DARKEN 0x00402254

/* The colour cycling: its counters and the ROM colour words it reads. */
#define CYCLE_STOP 0x00402260
#define CYCLE_FRAME 0x00402261
#define CYCLE_SUB 0x00402262
#define CYCLE_WINDOW 0x00402263
#define CYCLE_WINDOW_COLOURS 0x00003362
#define CYCLE_PAIRS 0x000032B2
#define CYCLE_SINGLE 0x00003332
#define CYCLE_BLINK_EVEN 0x0000335A
#define CYCLE_BLOCKS_EVEN 0x0000317E
#define CYCLE_BLINK_ODD 0x00003352
#define CYCLE_BLOCKS_ODD 0x00003162
#define CYCLE_DATA CYCLE_BLOCKS_ODD
#define CYCLE_DATA_END 0x00003388

/* The converters of 14, 6, 4, 2 and 1 colour words. */
#define CONVERT_14 0x00002F68
#define CONVERT_6 0x00003088
#define CONVERT_4 0x000030D0
#define CONVERT_2 0x00003118
#define CONVERT_1 0x0000313C

#define PALETTE_QUEUE_COPY 0x00002C50
#define PALETTE_QUEUE_TOWARD 0x00002CCA

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace palette {

// Component tables of any longs.
inline void tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t table : {COLOUR_RED, COLOUR_GREEN, COLOUR_BLUE})
    for (uint32_t i = 0; i < COLOUR_LEVELS; i++) c.rom32(table + 4 * i, rng.next());
}

// Component tables as the game's are: each value in its own byte of the
// entry (red bits 16-23, green 8-15, blue 0-7).
inline void component_tables(TwinCase &c, TwinRng &rng) {
  int shift = 16;
  for (uint32_t table : {COLOUR_RED, COLOUR_GREEN, COLOUR_BLUE}) {
    for (uint32_t i = 0; i < COLOUR_LEVELS; i++) c.rom32(table + 4 * i, rng.below(256) << shift);
    shift -= 8;
  }
}

// A colour word: bit 15, which no mask takes, set or not.
inline uint16_t word(TwinRng &rng) { return uint16_t(rng.next()); }

// A palette long: a colour, now and then with its top byte set.
inline uint32_t entry(TwinRng &rng) { return rng.next() & (rng.one_in(4) ? 0xFFFFFFFF : 0x00FFFFFF); }

// Palette byte offset of a block of n longs inside palette RAM.
inline uint16_t offset(TwinRng &rng, uint32_t n) { return uint16_t(4 * rng.below(PALETTE_SIZE / 4 - n + 1)); }

// A mask of the game's colour words, or part of it, under any upper word.
inline uint32_t mask(TwinRng &rng, uint16_t full) {
  return (rng.next() & 0xFFFF0000) | (rng.one_in(4) ? full & rng.next() : full);
}

// A converter of n colours: words in work RAM, entries into palette RAM or
// work RAM, through the game's masks or parts of them.
inline void converter_case(TwinCase &c, TwinRng &rng, uint32_t n) {
  tables(c, rng);
  uint32_t words = 0x404000 + 2 * rng.below(0x2000);
  for (uint32_t i = 0; i < n; i++) c.ram16(words + 2 * i, word(rng));
  c.a[0] = words;
  c.a[1] = rng.one_in(4) ? 0x408000 + 4 * rng.below(0x1000) : PALETTE_RAM + offset(rng, n);
  c.d[3] = mask(rng, RED_MASK);
  c.d[4] = mask(rng, GREEN_MASK);
  c.d[5] = mask(rng, BLUE_MASK);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The write pointer of an append whose entry would end `end` bytes past
// it: an empty queue, an entry that just fits, just does not, or fits
// anywhere.
inline uint32_t append_at(TwinRng &rng, uint32_t last, uint32_t end) {
  if (rng.one_in(5)) return PALETTE_QUEUE;
  if (rng.one_in(3)) {
    int32_t at = int32_t(last) + 4 * rng.range(-1, 2);
    return at < int32_t(PALETTE_QUEUE) ? PALETTE_QUEUE : uint32_t(at);
  }
  uint32_t room = (PALETTE_QUEUE_END - PALETTE_QUEUE - end) / 4;
  return PALETTE_QUEUE + 4 * rng.below(room + 1 + 8);  // now and then past the room
}

// An append of c + 1 colours (d1.w = c) at palette offset d0.w: the queue
// busy or not, its pointer at or near the end; colour words in work RAM
// when the entry has colours.
inline void producer_case(TwinCase &c, TwinRng &rng, bool colours) {
  uint16_t n = uint16_t(rng.one_in(5) ? rng.below(256) : rng.below(32));
  c.d[1] = (c.d[1] & 0xFFFF0000) | n;
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  uint32_t p = colours ? append_at(rng, QUEUE_LAST_COLOURS - 4 * n, 4 * n + 12)
                       : append_at(rng, QUEUE_LAST_DARKEN, ENTRY_COLOURS);
  if (p > PALETTE_QUEUE_END) p = PALETTE_QUEUE_END;
  c.ram32(PALETTE_QUEUE_PTR, p);
  if (colours) {
    c.a[0] = 0x404000 + 2 * rng.below(0x1F00);
    for (uint32_t i = 0; i <= n; i++) c.ram16(c.a[0] + 2 * i, word(rng));
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The queue for a routine that appends several entries: empty, anywhere,
// or so near its end that only the first entries fit or none does; busy
// or not (the producers clear it).
inline void queue_for_blocks(TwinCase &c, TwinRng &rng) {
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  uint32_t p = PALETTE_QUEUE;
  if (!rng.one_in(4)) {
    uint32_t back = rng.one_in(2) ? 4 * rng.below(160) : 4 * rng.below((PALETTE_QUEUE_END - PALETTE_QUEUE) / 4 + 1);
    p = PALETTE_QUEUE_END - back;
  }
  c.ram32(PALETTE_QUEUE_PTR, p);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The screen flash's state: its count (none, bit 15 set, counting down or
// dropped), its ROM colours and the queue it appends to, with room or full.
inline void flash(TwinCase &c, TwinRng &rng) {
  constexpr uint32_t FLASH_COUNT = 0x40230E, FLASH_COLOURS = 0x598E;
  static constexpr uint16_t EDGES[] = {0, 1, 2, 3, 4, 5, 0x7FFF, 0x8000, 0xFFFF};
  tables(c, rng);
  for (uint32_t at = FLASH_COLOURS; at < FLASH_COLOURS + 8; at += 2) c.rom16(at, word(rng));
  c.ram16(FLASH_COUNT, rng.one_in(3) ? uint16_t(rng.next()) : rng.pick(EDGES));
  c.ram16(0x4000C8, uint16_t(rng.next()));
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, append_at(rng, QUEUE_LAST_COLOURS, 12));
}

}  // namespace palette

#endif
#endif
