/* The flat and layer offset sprite lists and what their emitters read, as
   the emitters' twins and case generators see them: plain defines for both.
   A list is {long write pointer, word count, records}; it is full when its
   write pointer reaches its end, the next list's start. */
#ifndef TVN_TWIN_EMITTER_LISTS_H
#define TVN_TWIN_EMITTER_LISTS_H

#include "display_lists.h"


#define FLAT_LIST_A 0x00406338
#define FLAT_LIST_A_END 0x004065BE
#define FLAT_LIST_B 0x004065BE
#define FLAT_LIST_B_END 0x00406664
#define FLAT_LIST_C 0x00406664
#define FLAT_LIST_C_END 0x00406B6A
#define FLAT_LIST_D 0x00406B6A
#define FLAT_LIST_D_END 0x00407070
#define FLAT_LIST_E 0x00407070
#define FLAT_LIST_E_END 0x00407576
#define FLAT_LIST_F_END 0x00407F7C
#define FLAT_LIST_G_END 0x00408982
#define FLAT_LIST_H 0x00408982
#define FLAT_LIST_H_END 0x00408E88

#define LIST_COUNT 4   /* the count word's offset in a list */
#define LIST_RECORDS 6 /* the first record's */

/* Layer n's block lies at LAYER_BLOCK + n LAYER_BLOCK_STEP, its offset list
   at LAYER_OFFSETS + n LAYER_LISTS_STEP (64 records). */
#define LAYER_BLOCK 0x004038DC
#define LAYER_BLOCK_STEP 0x200
#define LAYER_SPRITE_OFFSET_X 32 /* words in the block */
#define LAYER_SPRITE_OFFSET_Y 34
#define LAYER_ORIGIN_Y 36 /* long, 24.8 */
#define LAYER_SCALE 40    /* word */
#define LAYER_1_BLOCK (LAYER_BLOCK + LAYER_BLOCK_STEP) /* the projection's */
#define LAYER_OFFSETS 0x00409894
#define LAYER_LISTS_STEP 0xA0C
#define LAYER_LIST_CAPACITY 64

#define DEPTH_ZOOM_TABLE 0x0002EE74 /* bytes by depth divisor */

#endif
