/* The hinged object: its opening, geometry, frames and salvos, and its hit
   zones, as their twins and case generators see them: plain defines for
   both. */
#ifndef TVN_TWIN_HINGE_H
#define TVN_TWIN_HINGE_H

#define HG_POS_X 8
#define HG_POS_Y 12
#define HG_VEL_X 24
#define HG_VEL_Y 28
#define HG_HIT_POINTS 54
#define HG_HIT_FLASH 58
#define HG_SALVO_FLAGS 117 /* bit 1: a series is running */
#define HG_SERIES_BIT 1
#define HG_OPENING 118     /* word: its high byte the opening 0..63 */
#define HG_OPEN_MOST 63
#define HG_SALVO_DELAY 128
#define HG_SALVO_INTERVAL 129
#define HG_SALVOS_LEFT 130
#define HG_PART_OFFSETS 132 /* four x, y long pairs */
#define HG_OPEN 164
#define HG_OPEN_DONE 166
#define HG_ANGLE_RATES 168  /* two signed words */
#define HG_REACH_RATES 172  /* four words */
#define HG_ANGLES 180
#define HG_SINES 184        /* sine >> 4 of angle 1, angle 2 */
#define HG_COSINES 188
#define HG_FRAMES 192       /* four words */
#define HG_PHASE 200        /* 1 closed, 2 opening, 3 open, 4 closing */
#define HG_DESTROYED 202
#define HG_ACCEL 208        /* longs */
#define HG_SPEED 212
#define HG_ZONE_X 216       /* longs */
#define HG_ZONE_Y 220
#define HG_STEP_DELAY 252
#define HG_STEP 253
#define HG_ZONE_HITS 258
#define HG_ZONE 260

#define HG_ACCEL_STEP 117
#define HG_RESET_SPEED 0x20000
#define HG_SERIES 3
#define HG_INTERVAL 17
#define HG_STEPS 3
#define HG_STEP_GAP 3
#define HG_GUNS 0x00096E4E /* ROM: x, y words of two guns by step */
#define HG_BULLET_KIND 0x00050001
#define HG_AIMED_BULLET 0x0003C6B8
#define HG_SINE 0x0000A3F6
#define HG_COSINE 0x0000A454

#define HG_LISTS_CENTRE 0x00097A48 /* ROM: box list longs by frame byte */
#define HG_LISTS_PART0 0x00097A60
#define HG_LISTS_PARTS 0x00097A7C
#define HG_LISTS_CORE 0x00097AB0
#define HG_ZONE_LIFT 3584
#define HG_KILL_POINTS 0x10000
#define HG_KILL_TALLY 0x004038CE
#define HG_KILL_TALLY_STEP 15
#define HG_SCORE 0x00001F24
#define HG_SHOT_LOOP 0x000256AA
#define HG_CONTACT 0x00025930
#define HG_SHOT_COUNT 0x00404308
#define HG_SHOTS 0x00404310
#define HG_AFTER_KILL 0x000979E0

#endif
