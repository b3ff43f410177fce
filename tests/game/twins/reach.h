/* The element launcher and its extending arm, as their twins and case
   generators see them: plain defines for both. */
#ifndef TVN_TWIN_REACH_H
#define TVN_TWIN_REACH_H

#define RC_POS_X 8
#define RC_POS_Y 12
#define RC_POS_Z 16
#define RC_VEL_X 24
#define RC_VEL_Y 28
#define RC_HEADING 56 /* word; its high byte the angle */
#define RC_HIT_FLASH 58
#define RC_SPAWN_A 65
#define RC_SPAWN_B 66
#define RC_STEP_X 104 /* longs: one arm segment */
#define RC_STEP_Y 108
#define RC_TARGET 112
#define RC_SPEED 116 /* long; the others read its high word */
#define RC_ROW_120 120
#define RC_RETRACT 124
#define RC_ROW_126 126
#define RC_LAUNCH_SPEED 128
#define RC_ROW_130 130
#define RC_LENGTH 132
#define RC_LENGTH_MOST 0x3000
#define RC_SLOTS 160
#define RC_SLOT_COUNT 12
#define RC_SLOT_SIZE 30
#define RC_SLOTS_END (RC_SLOTS + RC_SLOT_COUNT * RC_SLOT_SIZE)
#define RC_POINTS 160 /* four x, y long pairs; point 0 the base */
#define RC_POINT_COUNT 4

#define RC_DIRECTIONS 0x00095174 /* ROM: launch direction byte by spawn byte */
#define RC_ROWS 0x00095406       /* ROM: 32 bytes by difficulty */
#define RC_ROW_BYTES 32
#define RC_SPEEDS 0x00095606     /* ROM: two longs */
#define RC_LAUNCH_SOUND 31

#define RC_DIFFICULTY 0x00402310
#define RC_RNG 0x004000F6
#define RC_SINE 0x00009EF6   /* signed words by angle byte */
#define RC_COSINE 0x00009F76
#define RC_NEARER 0x0003A8EA /* the nearer player to a4 */
#define RC_DIRECTION 0x0000A6C2
#define RC_POINT_TEST 0x000258D8

#endif
