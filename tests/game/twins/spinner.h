/* The spinner and its puff trail, as its twins and case generators see
   them: plain defines for both. */
#ifndef TVN_TWIN_SPINNER_H
#define TVN_TWIN_SPINNER_H

#include "bullets.h"
#include "hitbox.h"
#include "pools.h"
#include "trig.h"

#define SP_HIT_POINTS 54
#define SP_SPAWN_HEADING 65
#define SP_SPRITE_VARIANT 66
#define SP_VARIANT 67 /* byte: 0..4, bit 7 the stationary chase */
#define SP_TARGET 100 /* long: the player record aimed at */
#define SP_AIM 104    /* byte */
#define SP_AIM_TICK 105
#define SP_AIM_DISTANCE 106
#define SP_CHASE_TIMER 112
#define SP_SPRITE_SET 116
#define SP_STEER_COUNT 120
#define SP_TURN_COUNT 122
#define SP_TRAIL_GATE 124 /* word; its high byte 1..127 lets a puff out */
#define SP_LAST_TURN 126
#define SP_SPEED 128
#define SP_SPIN_RATE 130
#define SP_SPIN_SIDE 132 /* byte */
#define SP_TRAIL 160
#define SP_PUFFS 10
#define PUFF_BYTES 20
#define PUFF_STATE 0  /* word: 0 free, 1 short, 2 long */
#define PUFF_FRAMES 2 /* word: frames left */
#define PUFF_X 4
#define PUFF_Y 8
#define PUFF_VX 12
#define PUFF_VY 16

#define SP_COLOUR 270
#define SP_HALF_SIZE 2048
#define SP_START_HIT_POINTS 5
#define SP_POINTS 0x100 /* BCD */
#define SP_SET_0 0x000C1556
#define SP_SET_1 0x000C15D8
#define SP_SET_OTHER 0x000C1698
#define SP_SPEEDS 0x00041BC8     /* words by difficulty */
#define SP_SHORT_FRAMES 0x00041A1C /* words by frames left, state 1 */
#define SP_LONG_FRAMES 0x00041A2A  /* the others' */
#define SP_PUFF_DRAW 0x00041BE8
#define SP_SOUND_START 37
#define SP_SOUND_DASH 38
#define SP_SOUND_BLAST 49

/* States and routines. */
#define SP_CHASE 0x000414F8
#define SP_SWING 0x0004166E
#define SP_SPIN 0x00041752
#define SP_AIMING 0x000417B4
#define SP_DASH 0x0004181A
#define SP_PUFFS_STEP 0x00041878
#define SP_BODY 0x0004192C
#define SP_PUFF_FRAME 0x000419FA
#define SP_CLEAR_TRAIL 0x00041A3E
#define SP_AFTER 0x00041AB6
#define SP_PLACE_PUFF 0x00041AE0
#define SP_TAKE_AIM 0x00041B78

#define PLAYERS_IN_PLAY_BYTE PLAYERS_IN_PLAY
#define PLAYER_NO_LOCK 41 /* byte */
#define RNG_WORD 0x004000F8

#define TURN_HEADING 0x0003A9AE
#define AIM_AT 0x0000A6C2
#define WORLD_DISTANCE 0x0000B7B6
#define DAMAGE_TEST 0x00025632
#define SCORE 0x00001F24
#define FLAT_FRAME_F 0x0002D784
#define FLAT_OTHER_F 0x0002D844
#define GROUP_ENTRY_F 0x0002947A

#endif
