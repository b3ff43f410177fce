/* The diving enemy's record as its twins and case generators see it. */
#ifndef TVN_TWIN_DIVE_H
#define TVN_TWIN_DIVE_H

#define DV_VARIANT 65    /* byte: 0 trails and animates, 1 the wide box */
#define DV_COURSE 66     /* byte: swing target, its side picks the turn-out */
#define DV_TIMER 96      /* word */
#define DV_DRAW_MODE 98  /* word 0..3 */
#define DV_NO_DAMAGE 100 /* byte */
#define DV_FALL_SIDE 101 /* byte */
#define DV_BODY 102      /* word: body angle */
#define DV_PITCH 104     /* word */
#define DV_YAW 106       /* word */
#define DV_YAW_RATE 108  /* word; its high byte the turn-out target */
#define DV_FRAME_BANK 110 /* byte; the word is draw mode 3's frame */
#define DV_FRAME 111     /* byte */
#define DV_SPEED 112     /* word */
#define DV_COUNTDOWN 114 /* word */
#define DV_PUFF_TIMER 118 /* word */
#define DV_SCRIPT 124    /* long: turn-out frames */
#define DV_AIM_X 128     /* longs x, y, depth */
#define DV_AIM_Y 132
#define DV_AIM_Z 136
#define DV_TRAIL 140     /* long, 0 = none */
#define DV_ANIM 144      /* 16-byte animation record */

#define DV_BODY_ENTRY 0x0005B712 /* the per-frame body every state ends in */
#define DV_VISIBILITY 0x0005BE3A
#define DV_DRAW_TABLE 0x0005BCA4 /* ROM longs by draw mode */
#define DV_PART_TABLE 0x0005BD42 /* ROM {word direction, long y offset} by body frame */
#define DV_FRAME_WORDS 0x0005BE1A /* ROM words by draw mode 3's frame */
#define DV_TURN_FRAMES_LOW 0x0005B6D2
#define DV_TURN_FRAMES_HIGH 0x0005B6F2
#define DV_FIRST_STATES 0x0005B408 /* ROM longs by variant */
#define DV_TRAIL_TYPE 63
#define TRAIL_PARENT_TYPE 52
#define TRAIL_PARENT_GONE 54
#define TRAIL_PARENT 60
#define TRAIL_PUFFS 96
#define TRAIL_PUFF_COUNT 36

#endif
