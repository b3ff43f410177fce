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

/* Record fields. */
#define LASER_FIRED 34 /* byte: 255 for a free shot */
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
#define FIRE_FLAG 146      /* byte */
#define LAST_LOCK_COUNT 148
#define RELEASE_RANDOM 150
#define RANDOM_WORD 0x004000F7 /* a word at an odd address */

#define LOCK_AREA 60 /* in an object record: masks and delays of both players */
#define DAMAGE_STEP 16
#define DAMAGE_MOST 0x3FFF
#define CREDIT_BITS 0xC000

#endif
