/* The title screen's logo layers, notice texts and colour tables, as the
   twins of its routines and their case generators see them: plain defines
   for both, then the cases' helpers. */
#ifndef TVN_TWIN_TITLE_H
#define TVN_TWIN_TITLE_H

#include "palette.h"

#define SCREEN_FLIP 0x004022AF
#define LOGO_DEPTH_2 0x004000D0 /* bytes: the zoom of layers 2 and 3 */
#define LOGO_DEPTH_3 0x004000D2
#define LOGO_SCROLL_2 0x004000BC /* longs: layer 2 and 3 y */
#define LOGO_SCROLL_3 0x004000C4
#define TITLE_COLOUR_SET 0x0040230C /* word: 4 picks the first set */

#define REGION_WORD 0x0000FFFE
#define NOTICE_FIRST 0x000ABCBC /* texts, each after its print call */
#define NOTICE_SECOND 0x000ABCE6
#define NOTICE_THIRD 0x000ABD10
#define NOTICE_LAST 0x000ABD36
#define NOTICE_END 0x000ABD4C

/* Colour tables: 31 colours each but the last's 15. */
#define TITLE_COLOURS_A 0x000AC068
#define TITLE_COLOURS_B 0x000AC0A6
#define TITLE_COLOURS_C 0x000AC38E
#define TITLE_COLOURS_D 0x000AC3CC
#define TITLE_COLOURS_E 0x000AC40A

#define TITLE_SEQUENCE 0x000ABF5A /* 12 entries: count, step, colours */
#define TITLE_SEQUENCE_ENTRIES 12

#define LINE_RECORDS 0x000AED2A /* 28 of 12 bytes */
#define LINE_RECORDS_LAST 0x000AEE6E

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace title {

// The flip byte, clear or any other value.
inline void flip(TwinCase &c, TwinRng &rng) { c.ram8(SCREEN_FLIP, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255))); }

// A depth byte: the ends, the odd and even values beside them, or any.
inline uint8_t depth(TwinRng &rng) {
  static constexpr uint8_t EDGES[] = {0, 1, 2, 3, 127, 128, 252, 254, 255};
  return rng.one_in(3) ? rng.pick(EDGES) : uint8_t(rng.next());
}

// n colour words in ROM at addr.
inline void rom_colours(TwinCase &c, TwinRng &rng, uint32_t addr, uint32_t n) {
  for (uint32_t i = 0; i < n; i++) c.rom16(addr + 2 * i, palette::word(rng));
}

// All five colour tables.
inline void colour_tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t t : {TITLE_COLOURS_A, TITLE_COLOURS_B, TITLE_COLOURS_C, TITLE_COLOURS_D}) rom_colours(c, rng, t, 31);
  rom_colours(c, rng, TITLE_COLOURS_E, 15);
}

// The logo offsets' inputs: both depth bytes and the flip byte.
inline void offsets_case(TwinCase &c, TwinRng &rng) {
  flip(c, rng);
  c.ram8(LOGO_DEPTH_2, depth(rng));
  c.ram8(LOGO_DEPTH_3, depth(rng));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A routine that queues title colour blocks: any component tables and
// colours, the queue from empty to full.
inline void blocks_case(TwinCase &c, TwinRng &rng) {
  palette::tables(c, rng);
  colour_tables(c, rng);
  palette::queue_for_blocks(c, rng);
}

}  // namespace title

#endif
#endif
