/* The side fighter's record, sprites, states and ROM tables, as its twins
   and case generators see them: plain defines for both. */
#ifndef TVN_TWIN_FIGHTER_H
#define TVN_TWIN_FIGHTER_H

#include "players.h"
#include "pools.h"
#include "trig.h"

#define SF_HALF_W 40 /* longs */
#define SF_HALF_H 44
#define SF_HIT_POINTS 54 /* word */
#define SF_ITEM 64       /* spawn bytes */
#define SF_ENTRY 65
#define SF_SIDE_SPEED_ROW 67

#define SF_COURSE 96     /* word: its high byte the direction turned to */
#define SF_BANK 98       /* word */
#define SF_SPEED 100     /* long; its low word multiplies */
#define SF_SPEED_LOW 102
#define SF_WEAVE 106     /* byte */
#define SF_VOLLEY 108    /* byte: 0 armed; +109 is 0 */
#define SF_FROM_LEFT 112 /* byte */
#define SF_POSE 118      /* word */
#define SF_TARGET 120    /* long: a player record */
#define SF_BASE_SPEED 128 /* long */
#define SF_TIMER 136     /* word */
#define SF_BANKING 138   /* byte */
#define SF_EXIT_VX 140   /* long */
#define SF_SIDE_SPEED 176 /* long */
#define SF_DIVE_VY 180   /* long */
#define SF_VOLLEY_ROW 184 /* word */
#define SF_ALERT 208     /* byte */
#define SF_ALT_SPRITES 210 /* byte */
#define SF_EVADED 212    /* byte */
#define SF_ANIM 224      /* animation record */

/* Sprite sets. */
#define SF_HEADING_SPRITES 0x000C0EDA
#define SF_BANK_SPRITES 0x000C0E5C
#define SF_BANK_SPRITES_ALT 0x000C0F3A
#define SF_POSE_SPRITES 0x000C0E86
#define SF_POSE_SPRITES_ALT 0x000C0F64
#define SF_WEAVE_SPRITES 0x000C0EA4

/* ROM tables. */
#define SF_SIDE_SPEEDS 0x0003FE58 /* 8 signed words */
#define SF_VOLLEY_ANGLES 0x00040C4A /* rows of 16 bytes */
#define SF_ANIM_FRAMES 0x00040DE4 /* 16 words */
#define SF_ANIM_OFFSETS 0x00040E04 /* 16 signed words */

/* States. */
#define SF_DIVING_ENTRY 0x0003FF70
#define SF_DIVING_LOW 0x0003FFAE
#define SF_DIVING_TURNED 0x0003FFE6
#define SF_TURN_IN 0x000400D2
#define SF_BRAKE 0x00040176
#define SF_APPROACH 0x000401F8
#define SF_WEAVE_STATE 0x00040272
#define SF_AIM 0x00040352
#define SF_DIVE 0x00040388
#define SF_PULL_OUT 0x00040404
#define SF_CLIMB 0x00040470
#define SF_LEAVE 0x000404EA
#define SF_EVADE_LOOP 0x0004063C
#define SF_EVADE_LOOP_ON 0x00040648
#define SF_EVADE_DROP 0x0004078C
#define SF_EVADE_DROP_ON 0x00040798

/* The steps the states share. */
#define SF_BANK_AND_CLIMB 0x00040852
#define SF_STEER 0x00040942
#define SF_TICK_DEPTH 0x000409BA
#define SF_TICK_FLAT 0x00040B5A
#define SF_CULL 0x00040D6A
#define SF_ANIMATED_PART 0x00040DBC

/* Game globals. */
#define SF_DIFFICULTY 0x00402310 /* word */
#define SF_PLAYERS_IN_PLAY 0x00404B11
#define SF_RNG_WORD 0x004000F8

/* Other routines. */
#define SF_LASER_DAMAGE 0x00030798
#define SF_SHOT_DAMAGE 0x00025632
#define SF_LOCK_TEST 0x0003058A
#define SF_LASERS_FOLLOW 0x00030738
#define SF_RELEASE 0x00030884
#define SF_DEPTH_SPRITE 0x00029BD8
#define SF_FLAT_SPRITE 0x0002DB44
#define SF_SHADOW 0x0002B310
#define SF_TURN 0x0003A982
#define SF_NEARER_PLAYER 0x0003A8EA
#define SF_DIRECTION_DISTANCE 0x0000A6C2
#define SF_BULLET 0x0003C830
#define SF_SEQUENCER 0x00047E32

#endif
