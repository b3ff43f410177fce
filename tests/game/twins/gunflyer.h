/* The gun flyer's record, sprites and ROM tables, as its twins and case
   generators see them: plain defines for both. */
#ifndef TVN_TWIN_GUNFLYER_H
#define TVN_TWIN_GUNFLYER_H

#include "animation.h"
#include "lasers.h"
#include "players.h"
#include "trig.h"

/* The object record's fields. */
#define GF_TYPE 0 /* word, 0 = free */
#define GF_STATE 4
#define GF_POS_X 8 /* longs, 24.8 */
#define GF_POS_Y 12
#define GF_POS_Z 16
#define GF_VEL_X 24
#define GF_VEL_Y 28
#define GF_VEL_Z 32
#define GF_SCREEN_X 36 /* words */
#define GF_SCREEN_Y 38
#define GF_HALF_W 40 /* longs */
#define GF_HALF_H 44
#define GF_HIT_POINTS 54 /* word */
#define GF_HEADING 56    /* word; its high byte the direction */
#define GF_HIT_FLASH 58  /* byte, negative when idle */
#define GF_LOCKS 60      /* long: lock masks and delays of both players */
#define GF_SPAWN_64 64
#define GF_SPAWN_67 67
#define GF_ZOOM 68 /* byte: the zoom of the last sprite at depth */
#define GF_ATTR 70 /* word */

/* The class fields. */
#define GF_COURSE 96     /* byte, sometimes written as a word */
#define GF_GUN_ANGLE 98  /* word */
#define GF_SPEED 100     /* long; its low word at +102 */
#define GF_FIRE_CLOCK 106 /* word: high byte 0xFF = off, low byte the run's frames */
#define GF_PHASE 110     /* byte, a word in some states */
#define GF_GUN_FRAME 116 /* word 0..11 */
#define GF_SIDE 118      /* byte */
#define GF_SIDE_SHOWN 119 /* byte */
#define GF_TARGET 120    /* long: a player record */
#define GF_TIMER 136     /* word */
#define GF_VARIANT_OFFSET 138
#define GF_START_ROW 172 /* long */
#define GF_AIM_DIR 192   /* byte */
#define GF_AIM_AUX 194   /* word */
#define GF_AIM_CLOCK 204 /* word */
#define GF_LOCKED 208    /* byte */
#define GF_WAS_LOCKED 209
#define GF_UNDER_TILES 210
#define GF_FREE_OUTSIDE 212
#define GF_ANIM 224 /* the effect sprite's animation record */
#define GF_EFFECT_ON 242 /* byte */

/* Sprite sets and ROM tables. */
#define GF_BODY 0x000C0C10   /* 16 directions */
#define GF_TURRET 0x000C0C70 /* the turret at depth */
#define GF_GROUND 0x000C0D90 /* seven frames rising from the ground */
#define GF_GUN_SETS 0x0003F5D6 /* longs by gun frame / 4 */
#define GF_EFFECT_DIRS 0x0003F776 /* words by (phase - 8) / 16 */
#define GF_EFFECT_DYS 0x0003F796
#define GF_EFFECT_SPRITE 0x0003F72E

/* The routines the states share. */
#define GF_COMMON_UPDATE 0x0003F4EA
#define GF_DRAW_IN_AIR 0x0003F344
#define GF_DRAW_NEAR_GROUND 0x0003F436
#define GF_GUN_AIM 0x0003F2E8
#define GF_STEER 0x0003F2B2
#define GF_ACCELERATE 0x0003F262
#define GF_CRUISE 0x0003EEBA
#define GF_GLIDE 0x0003EF06

/* The states of the start and the hidden emergence. */
#define GF_RISING_CRUISE 0x0003EB0C
#define GF_RISING_CLIMB 0x0003EB2A
#define GF_HIDDEN_RIDE 0x0003E4D4
#define GF_HIDDEN_ROW 0x0003E4F2
#define GF_HIDDEN_DRIFT 0x0003E51E
#define GF_HIDDEN_SHOW 0x0003E536
#define GF_HIDDEN_RISE 0x0003E548
#define GF_HIDDEN_SLOW 0x0003E562
#define GF_HIDDEN_ARC 0x0003E590
#define GF_HIDDEN_CLIMB 0x0003E60A
#define GF_HIDDEN_POP 0x0003E68A
#define GF_POPPED 0x0003E834
#define GF_TURNING 0x0003E84E
#define GF_AIMING 0x0003E890
#define GF_FIRING 0x0003E8D2
#define GF_GUN_BACK 0x0003E910
#define GF_FLYING_OFF 0x0003E960
#define GF_ESCAPE 0x0003E982
#define GF_ESCAPE_UP 0x0003E9B8
#define GF_ESCAPE_DOWN 0x0003EA42
#define GF_ESCAPED 0x0003EA6A

/* The animation records' ROM tables: draw routines and scripts by index. */
#define ANIM_DRAW_ROUTINES 0x00047ECC
#define ANIM_SCRIPTS 0x00047EEC

/* Game globals. */
#define GF_DIFFICULTY 0x00402310 /* word */
#define GF_PLAYERS_IN_PLAY 0x00404B11
#define GF_RNG_F9 0x004000F9
#define GF_CAMERA_X 0x00405698 /* longs */
#define GF_CAMERA_Y 0x0040569C
#define GF_CAMERA_DY 0x004056AC

/* Other routines. */
#define GF_SHOT_DAMAGE 0x00025632
#define GF_STRIKES 0x00030798 /* of the lock area at a4 + 60 */
#define GF_STRIKES_AT 0x0003079C /* of the lock area at a0 */
#define GF_LOCK_TEST 0x0003058A
#define GF_LASERS_FOLLOW 0x00030738
#define GF_RELEASE 0x00030884
#define GF_DEPTH_SPRITE 0x00029BD8
#define GF_DEPTH_FRAME 0x00029B76
#define GF_FLAT_SPRITE 0x0002DB44
#define GF_GROUND_SPRITE 0x0002B310
#define GF_GROUND_FRAME 0x0002B28C
#define GF_TILE_PROBE 0x00025B6A
#define GF_TURN 0x0003A982
#define GF_DIRECTION 0x0000AFA4
#define GF_DISTANCE 0x0000B7B6
#define GF_COSINE_10 0x0000A454 /* of a 10-bit angle */
#define GF_NEARER_PLAYER 0x0003A8EA

#endif
