/* The boot palette, the colour conversion and the font upload, as their
   twins and case generators see them: plain defines for both, then the
   cases' helpers. */
#ifndef TVN_TWIN_BOOT_H
#define TVN_TWIN_BOOT_H

#define PALETTE_RAM 0x00440000
#define COLOUR_RED 0x000006A0 /* ROM: 32 longs of palette entry per component */
#define COLOUR_GREEN 0x00000720
#define COLOUR_BLUE 0x000007A0
#define CONVERT_COLOUR 0x000672
#define BOOT_COLOURS 0x000B2192 /* ROM: the boot palette's colour words */
#define BOOT_COLOURS_END 0x000B4812
#define FONT_ROM 0x000D857C
#define FONT_RAM 0x0061E000
#define FONT_LONGS 2048
/* The long copy both the font upload and the copy at 0x000820 end in. */
#define COPY_LONGS 0x000836

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace boot {

// The three component tables: random entries, or entries that carry their
// component into its own byte as the game's do.
inline void colour_tables(TwinCase &c, TwinRng &rng) {
  bool own_bytes = rng.one_in(2);
  for (uint32_t i = 0; i < 32; i++) {
    uint32_t level = i * 255 / 31;
    c.rom32(COLOUR_RED + 4 * i, own_bytes ? level << 16 : rng.next());
    c.rom32(COLOUR_GREEN + 4 * i, own_bytes ? level << 8 : rng.next());
    c.rom32(COLOUR_BLUE + 4 * i, own_bytes ? level : rng.next());
  }
}

// A colour word: any, or one with its components at their ends.
inline uint16_t colour(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0x0000, 0x7FFF, 0x8000, 0xFFFF, 0x7C00, 0x03E0, 0x001F};
  return rng.one_in(6) ? rng.pick(EDGES) : uint16_t(rng.next());
}

}  // namespace boot

#endif
#endif
