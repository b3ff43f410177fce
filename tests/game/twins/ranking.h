/* The ranking and the name entry's locals, as the twins of the ranking
   routines and their case generators see them: plain defines for both (the
   twins take them through ranking.inc), then the cases' helpers. */
#ifndef TVN_TWIN_RANKING_H
#define TVN_TWIN_RANKING_H

#define RANKING 0x0040EFF4 /* eight rows of 8 bytes, the score at +4 */
#define RANKING_SIZE 64
#define RANKING_DEFAULTS 0x000A44B2 /* ROM */
#define RANKING_LOWEST 0x0040F030
#define ENTRY_SCORE_1 0x004022F2
#define ENTRY_SCORE_2 0x004022F6

/* The locals a name-entry task keeps, by their offset from A1. */
#define CURSOR_AT 0 /* long: text address of the next cursor cell */
#define LETTER_AT 4 /* long: of the next letter */
#define BLINK_FLAG -9
#define BLINK_COUNT -10
#define BLINK_OFFSET -12
#define BLINK_COLOURS -14
#define BLINK_STEP -16
#define BLINK_HOME -20 /* long: the colours the blink returns to */
#define FLICKER_FRAME -22 /* word */
#define LOCALS_BELOW 22
#define LOCALS_ABOVE 8

#define BLINK_FRAMES 64
#define BLINK_HIGHLIGHT 0x000A4E52
#define COLOURS_PER_BLOCK 15
#define COLOUR_BLOCK_SIZE 30

#define CURSOR_CHAR 0x5F
#define NAME_FIELD 0x0061C034
#define LARGE_ROW 256 /* a large character on */

#define FLICKER 0x000A46B6
#define BLINK 0x000A4C70
#define CURSOR_FRAME 0x000A49EE

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/fade_tasks.h"
#include "tests/game/twins/palette.h"
#include "tests/game/twins/text.h"
#include "tests/game/twins/twin.h"

namespace ranking {

// The ROM colour tables of the name entry, any colour words.
inline void colour_tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t at = 0x0A4D08; at < 0x0A4E8E + COLOUR_BLOCK_SIZE; at += 2) c.rom16(at, uint16_t(rng.next()));
}

// A locals record in work RAM: the blink near a toggle or anywhere, its
// colours a block of palette RAM, positions cells of the name field.
inline uint32_t locals(TwinCase &c, TwinRng &rng, uint32_t cursor, uint32_t letter) {
  static constexpr uint8_t COUNTS[] = {0, 1, 2, 63, 64, 0xFF};
  uint32_t a1 = 0x40A000 + 2 * rng.below(0x2000);
  c.ram8(a1 + BLINK_FLAG, uint8_t(rng.one_in(2) ? 0 : rng.one_in(2) ? 1 : rng.next()));
  c.ram8(a1 + BLINK_COUNT, rng.one_in(2) ? rng.pick(COUNTS) : uint8_t(rng.next()));
  c.ram16(a1 + BLINK_OFFSET, uint16_t(4 * rng.below(0x1F00)));
  c.ram16(a1 + BLINK_COLOURS, uint16_t(rng.one_in(2) ? 14 : rng.below(32)));
  c.ram16(a1 + BLINK_STEP, uint16_t(rng.next()));
  uint32_t home = 0x404000 + 2 * rng.below(0x1000);
  c.ram32(a1 + BLINK_HOME, home);
  for (uint32_t i = 0; i < 32; i++) c.ram16(home + 2 * i, uint16_t(rng.next()));
  c.ram16(a1 + FLICKER_FRAME, uint16_t(rng.next()));
  c.ram8(a1 - 11, uint8_t(rng.next()));
  c.ram16(a1 - 8, uint16_t(rng.next()));
  c.ram8(a1 - 6, uint8_t(rng.next()));
  c.ram8(a1 - 5, uint8_t(rng.next()));
  c.ram8(a1 - 4, uint8_t(rng.next()));
  c.ram8(a1 - 3, uint8_t(rng.next()));
  c.ram16(a1 - 2, uint16_t(rng.next()));
  c.ram32(a1 + CURSOR_AT, cursor);
  c.ram32(a1 + LETTER_AT, letter);
  return a1;
}

// The palette queue the colour steps append to: busy or not, with room for
// all of a frame's entries, some or none.
inline void queue(TwinCase &c, TwinRng &rng) {
  palette::tables(c, rng);
  colour_tables(c, rng);
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, palette::append_at(rng, QUEUE_LAST_COLOURS - 4 * 31, 4 * 31 + 12));
}

// A drawing step called by a running task at text cell a0, whose wait hands
// the CPU to the next task due or to the main loop; a1 = its locals.
inline void step(TwinCase &c, TwinRng &rng, uint32_t a0) {
  c.a[0] = a0;
  c.a[1] = locals(c, rng, text::cell(rng, 2, 2), text::cell(rng, 2, 2));
  queue(c, rng);
  text::large_font(c, rng);
  text::random_text_ram(c, rng);
  int a = fade::caller(c, rng, 0);
  fade::pass_on(c, rng, a + 1);
  c.sr = task::sr(rng);
}

}  // namespace ranking

#endif
#endif
