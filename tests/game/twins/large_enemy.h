/* The large enemies' service fields as their twins and case generators see
   them: plain defines for both. */
#ifndef TVN_TWIN_LARGE_ENEMY_H
#define TVN_TWIN_LARGE_ENEMY_H

#define LE_SHRINK 68       /* word: parts scaled by 256 - this */
#define LE_SPEED 100       /* long: its low word the steering speed */
#define LE_FRAME_BITS 102  /* word: bits 9-10 the frame step */
#define LE_BOX_SET 196     /* byte */
#define LE_VALUE 288       /* word: the chased value */
#define LE_APPROACH_X 304  /* longs: 0 or +/-128 */
#define LE_APPROACH_Y 308
#define LE_PROJ_X 324      /* words: the projected body */
#define LE_PROJ_Y 326
#define LE_TARGET 328      /* word: the chases' target */
#define LE_CONTACT_WORD 732 /* word */
#define LE_CONTACT_BYTE 734 /* byte */

#define LE_PART_OFFSETS 0x00057AF6 /* x, y, depth columns of 16 words */
#define LE_BODY_OFFSETS 0x00057B36 /* depth column; x 64, y 32 bytes before */
#define LE_BOXES_0 0x00058718      /* three boxes {left, right, top, bottom} */
#define LE_BOXES_1 0x00058748

#endif
