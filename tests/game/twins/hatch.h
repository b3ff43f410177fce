/* The rising hatch enemy as its twins and case generators see it: plain
   defines for both. */
#ifndef TVN_TWIN_HATCH_H
#define TVN_TWIN_HATCH_H

/* The object record's fields. */
#define HT_TYPE 0 /* word, 0 = free */
#define HT_STATE 4
#define HT_POS_X 8 /* longs, 24.8 */
#define HT_POS_Y 12
#define HT_POS_Z 16
#define HT_VEL_X 24
#define HT_VEL_Y 28
#define HT_VEL_Z 32
#define HT_SCREEN_X 36 /* words */
#define HT_SCREEN_Y 38
#define HT_HALF_W 40 /* longs */
#define HT_HALF_H 44
#define HT_HIT_POINTS 54
#define HT_HEADING 56
#define HT_HIT_FLASH 58
#define HT_VARIANT 65 /* byte */
#define HT_ATTR 70

/* The class fields, words. */
#define HT_COUNT 96    /* the hatch animation's counter, 0..23 */
#define HT_FRAME 98    /* 0 closed .. 3 open */
#define HT_RUNNING 100
#define HT_SHUT 102
#define HT_SHOT_DONE 104
#define HT_CLOSING 108
#define HT_PHASE_TIMER 110
#define HT_DAMAGE_SUM 112
#define HT_DAMAGE_CREDIT 114

/* The start's values. */
#define HT_START_ATTR 40
#define HT_HALF_SIZE 2048
#define HT_START_HIT_POINTS 155
#define HT_START_Y 0xC000
#define HT_START_VEL_Y (-1280)
#define HT_OPENING_FRAMES 37
#define HT_OPEN_FRAMES 24
#define HT_COUNT_END 24 /* the counter's end of an opening */

/* States and routines. */
#define HT_START 0x0004D1B8
#define HT_RISE 0x0004D218
#define HT_OPENING 0x0004D262
#define HT_OPEN 0x0004D2A4
#define HT_CLOSING_STATE 0x0004D2E6
#define HT_LEAVING 0x0004D314
#define HT_TAIL 0x0004D482
#define HT_BOXES_TEST 0x0004D612
#define HT_ANIMATE 0x0004D760
#define HT_TWIN_SHOT 0x0004D7C0

/* ROM tables and sprites. */
#define HT_HATCH_SPRITES 0x0004D50C /* longs by hatch frame */
#define HT_BOXES 0x0004D6D0 /* the fixed box, then two per hatch frame */
#define HT_FRAME_BOXES 0x0004D6E0
#define HT_BOX_BYTES 16     /* longs left, top, right, bottom */
#define HT_SHOT_SPEEDS 0x0004D808 /* words by difficulty */
#define HT_SPEED_COUNT 16         /* before the next routine */
#define HT_BODY 0x000C2358
#define HT_FLASH_ATTR 2

/* Other routines and globals. */
#define HT_SHOT_TEST 0x000256AA
#define HT_CONTACT 0x00025930
#define HT_GROUP_SPRITE 0x0002D9C4
#define HT_DEFINITION_SPRITE 0x0002D904
#define HT_SHOT 0x000424AE
#define HT_DIFFICULTY 0x00402310

#endif
