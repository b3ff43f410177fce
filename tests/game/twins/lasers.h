/* The lock-on lasers' records and the lock areas, as their twins and case
   generators see them: plain defines for both. */
#ifndef TVN_TWIN_LASERS_H
#define TVN_TWIN_LASERS_H

#include "depth_list.h"
#include "players.h"

#define LASERS_1 0x0040C600 /* player 1's eight records */
#define LASERS_2 0x0040D400
#define LASER_BYTES 448
#define LASER_COUNT 8

/* The routines a record runs, by its state. */
#define LASER_IDLE 0x000309C6
#define LASER_ARMED 0x000309DC
#define LASER_LAUNCH_DELAY 0x00030A66
#define LASER_FLIGHT 0x00030C9E
#define LASER_END 0x0309AA

/* Record fields. */
#define LASER_CLEARED 4 /* word, cleared at launch */
#define LASER_POS 8 /* longs x, y, z; the word at +17 is z >> 8 */
#define LASER_POINT_PTR 20 /* long: the newest trail point */
#define LASER_POINT_COUNT 24
#define LASER_TRAIL_COLOUR 28
#define LASER_HEADING 30 /* byte, 256 per turn */
#define LASER_PITCH 31
#define LASER_TRAIL_GONE 32 /* word: trail segments off screen */
#define LASER_FIRED 34 /* byte: 255 for a free shot */
#define LASER_VEL 36 /* longs x, y, z */
#define LASER_PATTERN 78 /* word; its high byte alone for a free shot */
#define LASER_BAND 80 /* byte, then its copy frozen at the strike */
#define LASER_INDEX 82
#define LASER_OWNER 84 /* long: the owner's player record */
#define LASER_HOLD 88
#define LASER_DISTANCE 90
#define LASER_HOMING_OFF 92 /* byte */
#define LASER_HEAD_ANIM 94
#define LASER_FLASH_SCRIPT 96 /* long, negative: none */
#define LASER_FLASH_INDEX 98
#define LASER_FLASH_POS 100 /* longs x, y */
#define LASER_POINTS 280 /* the ring of trail points */
#define POINT_BYTES 12
#define POINT_COUNT 12
#define LASER_POINTS_LAST (LASER_POINTS + POINT_BYTES * (POINT_COUNT - 1))
#define POINT_DIVISOR 4 /* word */
#define POINT_Y 6       /* word */
#define POINT_STEP 8    /* word: zoom step */
#define POINT_ZOOM 10   /* word: the zoom byte in both bytes */
#define LASER_TARGET_SCREEN 56 /* words x, y */
#define LASER_SPARKS 128
#define SPARK_BYTES 24
#define SPARK_COUNT 4
#define LASER_SPARK_DIR 224   /* byte */
#define LASER_SPARK_TURN 225  /* byte */
#define LASER_SPARK_SPEED 226 /* word */
#define LASER_HIT_TIMER 26 /* word, negative until the laser reaches its target */
#define LASER_STATE 48
#define LASER_LOCK_NUMBER 50
#define LASER_TARGET 52 /* long: the lock mask's address */
#define LASER_TARGET_POS 60
#define LASER_STRIKE 72  /* word: 0, or the player's credit bit */
#define LASER_RELEASE 74 /* byte */
#define LASER_VOLLEY 76

#define FIXED_TARGET 0x0040C5EC /* byte, bit 7 = active; then x, y, z longs */
#define FIXED_POINT 0x0040C5F0
#define FIXED_TARGET_MASK 0x0040C5FC

#define LOCK_BONUS_TALLY 0x004038C4
#define KILL_POINTS_MOST 0x00099900 /* BCD */
#define LOCK_NUMBER_MOST 7

#define DUMMY_TARGET 0x0040E200
#define FREE_SHOT_SCREEN 256 /* both axes */
#define FREE_SHOT_Y 0x000A0000
#define FREE_SHOT_Z 0x00004000

/* Spark fields. */
#define SPARK_X 4
#define SPARK_Y 8
#define SPARK_DIVISOR 12 /* word */
#define SPARK_MIRROR 14  /* byte */
#define SPARK_ZOOM 15
#define SPARK_VX 16
#define SPARK_VY 20
#define SPARK_SCRIPTS 0x000320B2 /* longs by direction / 16: mirror code, script */
#define SPARK_FAR_ZOOM 225
#define SPARK_KEY_OFFSET 252 /* below the target's divisor */
#define SPARK_DRAWING 0x031E80

/* Player record fields. */
#define PLAYER_NUMBER 0 /* word: 0 player 1 */
#define NO_LOCK 41
#define LOCK_COUNT 140
#define LASER_COUNT_OF 142 /* word: lasers 0 .. count - 1 may be used */
#define SHIP_BANK 136      /* long; its high word */
#define FIRE_FLAG 146      /* byte */
#define LAST_LOCK_COUNT 148
#define RELEASE_RANDOM 150
#define RANDOM_WORD 0x004000F7 /* a word at an odd address */

#define LOCK_AREA 60 /* in an object record: masks and delays of both players */
#define LOCK_MASK_2 2  /* in a lock area: player 2's mask byte, then its delay */
#define LOCK_DELAY 6   /* served frames between two locks of one player */
#define LOCKED 240     /* laser_state of a laser locked and waiting */
#define LOCK_SOUND 27
#define LOCK_NIBBLES 0x0003041A /* ROM: locked lasers by mask nibble, 16 words */
#define LOCK_STRIKE 224 /* damage of one laser's strike, against the budget */

/* Object record fields the lock test reads. */
#define OBJECT_POS 8          /* longs x, y, z */
#define OBJECT_SCREEN 36      /* words x, y */
#define OBJECT_HIT_POINTS 54  /* word: the lock budget */

/* Player record fields of the lock test. */
#define SIGHT_LEFT 96 /* signed screen words */
#define SIGHT_RIGHT 98
#define SIGHT_TOP 100
#define SIGHT_BOTTOM 102
#define IN_GAME_1 0x004022E6 /* the high bytes of the in-game words count */
#define IN_GAME_2 0x004022E8
#define DAMAGE_STEP 16
#define DAMAGE_MOST 0x3FFF
#define CREDIT_BITS 0xC000

#endif
