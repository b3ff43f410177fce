/* The exhaust trail and the smoke emitter, the two objects that own a row
   of puffs and draw them themselves, as their twins and case generators
   see them: plain defines for both. */
#ifndef TVN_TWIN_PUFFS_H
#define TVN_TWIN_PUFFS_H

#include "tests/game/twins/display_lists.h"
#include "tests/game/twins/pools.h"

#define GROUP_ENTRY_ROUTINE 0x0002941E
#define PUFF_ZOOM_BYTES 0x0002EE74 /* ROM bytes by divisor */
#define GROUND_SCROLL_DY 0x004056B4 /* long */

/* Exhaust trail: an enemy record of type 63 with 36 puffs of 8 bytes
   {state, age, depth word, x word, y word}. */
#define TRAIL_TYPE 63
#define TRAIL_ATTACHED 0x0005C078
#define TRAIL_LET_GO 0x0005C0BC
#define TRAIL_DRAW 0x0005C0D2
#define TRAIL_SEARCH 0x0005C07E /* the live-puff search and drawing, for the let-go state */
#define TRAIL_OWNER_TYPE 52 /* word */
#define TRAIL_GONE 54       /* byte */
#define TRAIL_PARITY 55     /* byte */
#define TRAIL_OWNER 60      /* long */
#define TRAIL_FIRST 96
#define TRAIL_PUFF_SIZE 8
#define TRAIL_PUFFS_N 36
#define TRAIL_FRAMES 0x0005C1C8 /* ROM words by age, negative ends a puff */
#define TRAIL_TILE 0x000CC878   /* ROM word: first tile */
#define TRAIL_ROOM 2304
#define TRAIL_COLOUR 0xF6

/* Smoke emitter: an enemy record of type 78 with 18 puffs of 16 bytes
   {state, age, depth word, x long, y long, x and y velocity words}. */
#define SMOKE_TYPE 78
#define SMOKE_STATE 0x0005CEEE
#define SMOKE_GONE_STATE 0x0005CF18
#define SMOKE_DRAW 0x0005CF2E
#define SMOKE_OWNER_TYPE 54 /* word */
#define SMOKE_OWNER 60      /* long */
#define SMOKE_FIRST 96
#define SMOKE_PUFF_SIZE 16
#define SMOKE_PUFFS_N 18
#define SMOKE_FRAMES 0x0005D024 /* ROM words by age */
#define SMOKE_TILE 0x000C7F6C   /* ROM word */
#define SMOKE_ROOM 1152
#define SMOKE_COLOUR 54

#endif
