/* The large objects that keep small elements in their own records: the
   clear of the class area, the scattered and cycling element tables, the
   trail chain and the jagged bolt, as their twins and case generators see
   them: plain defines for both. */
#ifndef TVN_TWIN_ELEMENTS_H
#define TVN_TWIN_ELEMENTS_H

#define EL_RNG 0x004000F6      /* long */
#define EL_CAMERA_X 0x00405698 /* long */

#define EL_POS_X 8
#define EL_POS_Y 12
#define EL_POS_Z 16
#define EL_VEL_X 24
#define EL_VEL_Y 28
#define EL_SCREEN_X 36
#define EL_SCREEN_Y 38
#define EL_OLD_X 40 /* longs; their high words the bolt's target */
#define EL_OLD_Y 44
#define EL_SPAWN_WORD 52
#define EL_HEADING 56
#define EL_SPAWN_BYTE 65
#define EL_CLASS_WORD 68
#define EL_CLASS_AREA 96 /* cleared up to the record's end */
#define EL_RECORD_END 768
#define EL_SCATTER_CLOCK 100
#define EL_SCATTER_COUNT 102
#define EL_TABLE 128 /* every element table begins here */

#define EL_SCATTER_SLOTS 32 /* 8 bytes: state, kind byte, x offset long */
#define EL_CYCLE_SLOTS 6    /* 16 bytes: state, timer, two counters */
#define EL_FREE_SLOTS 12    /* 16 bytes: state */
#define EL_TRAIL_POINTS 32  /* 8 bytes: x, y, live, end byte, heading byte */
#define EL_TRAIL_TESTED 16

#define EL_BOLT_POINT_X 128 /* longs, screen units x 256 */
#define EL_BOLT_POINT_Y 132
#define EL_BOLT_DIRECTION 142
#define EL_BOLT_DISTANCE 144
#define EL_BOLT_SEGMENTS 160
#define EL_BOLT_MOST 20
#define EL_BOLT_SPIN 2 /* word: rotation of the random draws */
#define EL_BOLT_LOW 0x000937A8  /* ROM words: the deviation's bounds */
#define EL_BOLT_HIGH 0x000937AA
#define EL_BOLT_STEPS 0x000939D0 /* ROM: x, y words by direction */

#define EL_DIRECTION 0x0000A6C2 /* direction and distance of 24.8 points */
#define EL_POINT_TEST 0x000258D8

#endif
