/* Line effects and screen fades, as their twins and case generators see
   them: plain defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_LINES_H
#define TVN_TWIN_LINES_H

#define SCREEN_FLIP 0x004022AF

/* The line-effect parameters: switches, the double-buffer byte and its hold
   bit, the three flag bytes and the ten line pointers. */
#define RASTER_TABLES_ON 0x00402330
#define LINE_BUFFER 0x00402332
#define LINE_BUFFER_HOLD 0x00402333
#define LINE_FLAGS_4 0x00402334
#define LINE_FLAGS_6 0x00402336
#define LINE_FLAGS_8 0x00402338
#define LINE_POINTERS 0x0040233C
#define LINE_POINTER_COUNT 10
#define RASTER_T0 0x00402374
#define RASTER_T1 0x00402538
#define RASTER_T2 0x004026FC
#define RASTER_LONGS 112

/* Offset of the first visible line in a column, plain and flipped. */
#define FIRST_LINE 0x3E
#define FIRST_LINE_FLIPPED 0x02

/* The fade words and their switches. */
#define FADE_BASE 0x004000D6
#define SCREEN_FADE 0x004000EA
#define SCREEN_FADE_FORCE 0x004000EC
#define SCREEN_FADE_HOLD 0x004000ED
#define FADE_RAISE 0x000057FC

/* The transition: the band of the fade column it widens (its first visible
   line), the column it fills, and its continuation after each wait. */
#define FADE_BAND 0x0062623E
#define FADE_BAND_FLIPPED 0x00626202
#define FADE_BAND_LINES 224
#define TRANSITION_COLUMN 0x00620400
#define TRANSITION_RESUME 0x0000571C

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace lines {

// A byte that is 0 about half the time.
inline uint8_t switch_byte(TwinRng &rng) { return rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)); }

}  // namespace lines

#endif
#endif
