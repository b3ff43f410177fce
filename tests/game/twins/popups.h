/* The score pop-ups: their table, the digit tiles and the ROM rows of their
   look, as the pop-up twins and their case generators see them: plain
   defines for both. */
#ifndef TVN_TWIN_POPUPS_H
#define TVN_TWIN_POPUPS_H

#define POPUPS 0x00405458 /* 24 slots of 24 bytes */
#define POPUP_SLOTS 24
#define POPUP_BYTES 24
#define POPUP_TIMER 0 /* word; bit 15 set = free */
#define POPUP_VARIANT 2 /* byte: 0 normal, 255 ground */
#define POPUP_COLOUR 3
#define POPUP_X 4
#define POPUP_Y 8
#define POPUP_DIVISOR 12 /* word */
#define POPUP_RISE 14    /* long: the vertical offset word, then 0 */
#define POPUP_DIGITS 18  /* three tile words */
#define POPUP_TIME 78
#define GROUND_POPUP_TIME 102
#define POPUP_RISE_START 0xFFF30000
#define POPUP_DIVISOR_END 2304

#define POPUP_SCROLL_DY 0x00405444
#define POPUP_TILE_BASE 0x000C71CE /* word: the first of 11 tiles, then the ground set */
#define POPUP_ROWS_FIRST 0x00028BB6 /* rows for the timer 78 down to 71 */
#define POPUP_ROWS_LAST 0x00028BD6  /* rows for the timer 16 down to 1 */
#define POPUP_COLOURS_LAST 0x00028C16 /* words by timer - 1 */
#define POPUP_PALETTE 0x0002897C      /* six colour words */
#define POPUP_PALETTE_OFFSET 0x4D40
#define POPUP_PALETTE_STEP 128
#define POPUP_GROUP 0x00028A78 /* the group routine flat list I runs */

#define FLAT_LIST_I 0x00408E88 /* long write pointer, then the count word */
#define FLAT_LIST_I_END 0x0040938E

#endif
