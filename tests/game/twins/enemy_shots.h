/* The enemies' larger shots in the projectile pool, their muzzle flashes
   and the ROM tables they draw from, as the shot twins and their case
   generators see them: plain defines for both (the twins take them through
   enemy_shots.inc). */
#ifndef TVN_TWIN_ENEMY_SHOTS_H
#define TVN_TWIN_ENEMY_SHOTS_H

#include "bullets.h"
#include "emitter_lists.h"
#include "pools.h"

/* The routines the shots run and call. */
#define AIMED_APPROACH 0x00048CAA
#define AIMED_STEADY 0x00048D78
#define BOX_FRAME_STEP 0x00049B32
#define POLAR_TO_VECTOR 0x0004B638
#define DEPTH_BLOCKS 0x000295A8 /* depth emitter through the block chain */
#define FLAT_F_ONE_FRAME 0x0002D784
#define FLAT_F_AT_032542 0x0002D844
#define FLAT_D_ONE_FRAME 0x0002D184
#define FLAT_H_ONE_FRAME 0x0002DD84
#define PLAYER_CONTACT 0x00025930

/* The spawn parameter's bytes (the long at +64). */
#define SHOT_ANIMATED 64 /* non-zero: an animated sprite set */
#define SHOT_SET 65
#define SHOT_SPEED_ROW 67 /* low 4 bits */

/* The aimed shot (type 2). */
#define AIMED_TYPE 2
#define AIMED_APPROACH_LEFT 96 /* word: frames of the approach left */
#define AIMED_HEADING 98       /* byte */
#define AIMED_FULL_SPEED 100   /* words */
#define AIMED_SPEED 102
#define AIMED_SPEED_STEP 104
#define AIMED_ORIGIN 112       /* long: the shooter's screen x and y words */
#define AIMED_FLASH_X 116      /* words: the first frame's offset from the origin */
#define AIMED_FLASH_Y 118
#define AIMED_FIRST_Z 120
#define AIMED_COUNTER 124      /* word: the animation's step */

#define AIMED_SPEEDS 0x00048AAA      /* words by 16 x speed row + difficulty */
#define TURNED_SETS 0x00048E5C       /* longs by set: the definition */
#define ANIMATED_SETS 0x00048E6C     /* 8 bytes by set: definition, script */
#define TURNED_FLASHES 0x00048F32    /* longs by set: the flash's definition */
#define ANIMATED_FLASHES 0x00048F42
#define AIMED_FLASH_FRAMES 0x00048F92 /* words by flash counter */
#define FLASH_DEPTH 0x00000078        /* long: z of the spawn flash */
#define FLASH_FRAMES_SHOWN 7

/* The box shot (type 3). */
#define BOX_TYPE 3
#define BOX_DIRECTION 56 /* word: 0..15 */
#define BOX_STEP 96      /* words: the animation's step, its timer, the frame */
#define BOX_TIMER 98
#define BOX_FRAME 100
#define BOX_ORIGIN 104   /* long: the shooter's world x and y longs */
#define BOX_OFFSET_X 112 /* longs: the spawn position less the origin */
#define BOX_OFFSET_Y 116
#define BOX_REACH 3072   /* half size of the box tested against the players */

#define BOX_SPEEDS 0x00049AA0      /* words by difficulty */
#define BOX_STEPS 0x00049C08       /* word: the number of steps */
#define BOX_STEP_TIMES 0x00049C0A  /* 4 bytes by step: timer word, frame word */
#define BOX_FLASH_FRAMES 0x00049C22 /* words by flash counter */
#define BOX_SPRITE 0x000C062C
#define BOX_FLASH_SPRITE 0x000C0598
#define BOX_SOUND 31

/* The type-9 shot. */
#define SHOT9_TYPE 9
#define SHOT9_ORIGIN 96   /* long */
#define SHOT9_OFFSET_X 100 /* longs */
#define SHOT9_OFFSET_Y 104
#define SHOT9_SPEED 0x1000
#define SHOT9_SOUND 34

/* The muzzle flash record: list choice byte, countdown byte, frame word. */
#define MUZZLE_LIST 0
#define MUZZLE_COUNT 1
#define MUZZLE_FRAME 2
#define MUZZLE_SPRITES 0x00049F1A /* longs by variant */
#define MUZZLE_FRAMES 0x00049F26  /* words by countdown step, 0..19 */
#define MUZZLE_GLOW 0x000C0BF6
#define MUZZLE_GLOW_FRAMES 10

#endif
