/* The text banner's record, its ROM tables and the palette cycle's colour
   blocks, as their twins and case generators see them: plain defines for
   both. */
#ifndef TVN_TWIN_BANNER_H
#define TVN_TWIN_BANNER_H

#include "display_lists.h"

#define BANNER_CLOSE 0x0040E8E0 /* byte: bit 7 closes every banner */
#define GAME_GLOBALS_BASE 0x00408000

/* Fields of the banner's record. */
#define BANNER_TYPE 0    /* word: 0 frees the record */
#define BANNER_STATE 4   /* long: state routine */
#define BANNER_Y 38      /* word: y of the text */
#define BANNER_DEF 64    /* long: style byte, then the definition's address */
#define BANNER_COLOUR 70 /* word: sprite control word */
#define BANNER_TEXT 96   /* long: the text's address */
#define BANNER_FRAMES 100 /* word: frames drawn */
#define BANNER_FRAMES_LOW 101
#define BANNER_X 102     /* word: x of the first letter */
#define BANNER_COLUMNS 104 /* word: number of columns */
#define BANNER_SPACING 106 /* word */
#define BANNER_AGES 128  /* words: a column's age */

#define LARGE_SPACING 15
#define SMALL_SPACING 8
#define LARGE_COLOUR 68
#define SMALL_COLOUR 72
#define LARGE_LETTERS (180 - 'A')
#define SMALL_LETTERS (217 - 'A')
#define LARGE_DIGITS (170 - '0')
#define SMALL_DIGITS (207 - '0')
#define LARGE_CURSOR 206
#define SMALL_CURSOR 245
#define CURSOR_BLINK_END 60 /* a large banner's cursor blinks before this frame */

#define OPENING_PAIRS 0x0003D860 /* 7 pairs: zoom byte, signed y offset */
#define OPENING_LAST 6
#define SETTLE_OFFSETS 0x0003D86E /* 14 signed y offsets */
#define SETTLE_LAST 13
#define CLOSING_PAIRS 0x0003D87C /* 9 pairs: zoom byte, signed y offset */
#define CLOSING_LAST 8

#define BANNER_STEP 0x0003D820
#define BANNER_CLOSING_STEP 0x0003D850
#define BANNER_DRAW 0x0003D88E
#define BANNER_CLOSING_DRAW 0x0003D9B4
#define BANNER_KEY 64
#define DEPTH_GROUP_ENTRY 0x0002941E

/* The palette cycle: two areas, each of 14 colours, and its four colour
   blocks (A and B for each area). */
#define CYCLE_AREA_1 0x5108
#define CYCLE_AREA_2 0x5208
#define CYCLE_COLOURS_LESS_ONE 13
#define CYCLE_BLOCK_A1 0x0003D48A
#define CYCLE_BLOCK_B1 0x0003D4A6
#define CYCLE_BLOCK_A2 0x0003D4C2
#define CYCLE_BLOCK_B2 0x0003D4DE
#define CYCLE_BLOCK_BYTES 28
#define PALETTE_BLOCK 0x00002C50

#endif
