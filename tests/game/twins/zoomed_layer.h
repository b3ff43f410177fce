/* The objects on the zoomed ground layer (layer 3), the debris cloud and the
   effect objects, the rising enemy and the gun pods with the falling debris,
   as their twins and case generators see them: plain defines for both. */
#ifndef TVN_TWIN_ZOOMED_LAYER_H
#define TVN_TWIN_ZOOMED_LAYER_H

#include "tests/game/twins/pools.h"

/* Globals. */
#define ZL_RNG 0x004000F6          /* long */
#define ZL_FRAME_PARITY 0x0040009E /* word */
#define ZL_CAMERA_X 0x00405698
#define ZL_CAMERA_Y 0x0040569C
#define ZL_SCROLL_DY 0x004056B4 /* long */
#define ZL_ORIGIN_Y 0x00403F00  /* layer 3's origin y, long */
#define ZL_SCALE 0x00403F04     /* layer 3's divisor, word */
#define ZL_SCRATCH_0 0x0040E8E6 /* four longs each */
#define ZL_SCRATCH_1 0x0040E8F6
#define ZL_TARGETABLE 0x00404B12
#define ZL_PLAYER_1 0x00404B14
#define ZL_PLAYER_2 0x00404C14
#define ZL_GAME_FLAGS 0x004022E4
#define ZL_ATTRACT_SOUND 0x004022B0
#define ZL_ATTRACT_GATE 0x00402309
#define ZL_DIFFICULTY 0x00402310 /* word */
#define ZL_KILL_TALLY 0x004038CE /* word */
#define ZL_EFFECT_PARAMS 0x0040E918 /* four words */
#define ZL_ZOOM_BYTES 0x0002EE74

/* Services at their game addresses. */
#define ZL_LASER_DAMAGE 0x030798
#define ZL_MASK_DAMAGE 0x03079C
#define ZL_LAYER_REQUEST 0x02A454
#define ZL_LAYER_REQUEST_B 0x02A494
#define ZL_ZOOMED_REQUEST 0x02AA14
#define ZL_LOCK_TEST 0x03058A
#define ZL_LOCK_AT 0x030446
#define ZL_LOCK_FOLLOW 0x030738
#define ZL_RELEASE 0x030884
#define ZL_KILL_AWARD 0x0308BC
#define ZL_DEPTH_REQUEST 0x029BD8
#define ZL_PLAIN_DEPTH_REQUEST 0x029DC2
#define ZL_FLAT_REQUEST 0x02DB44
#define ZL_GROUP_ENTRY 0x02941E
#define ZL_SHOT_BOX 0x0256AA
#define ZL_CONTACT 0x025930
#define ZL_SHOT_BODY 0x025632
#define ZL_DISTANCE 0x00B7D2
#define ZL_DIRECTION 0x00A6EA
#define ZL_TARGET 0x03A93C
#define ZL_TURN 0x03A982

/* Ground objects: object_record fields. */
#define ZL_HIT_POINTS 54
#define ZL_GROUND_Y 20
#define ZL_SLOT 66    /* byte: scratch slot of variants 0 and 1 */
#define ZL_VARIANT 67 /* byte */
#define ZL_LAYER_X 72 /* words */
#define ZL_LAYER_Y 74
#define ZL_SPRITE 96  /* long */
#define ZL_REQUEST 100 /* long: the request routine */
#define ZL_THIRD 104
#define ZL_TIMER 112 /* word (a piece's byte) */

#define ZL_ROWS 0x0009A670 /* 16-byte rows by variant */
#define ZL_ROW_BYTES 16
#define ZL_SPAWN_RIGHT 0x0009A8FC /* bytes by opening step */
#define ZL_SPAWN_LEFT 0x0009A8FE
#define ZL_HATCH_ENEMY 66
#define ZL_HATCH_OFFSET 6144

#define ZL_PLAIN_STATE 0x0009A78A
#define ZL_HATCH_STATE 0x0009A870
#define ZL_REMAINS_STATE 0x0009A95A

/* Debris cloud and effect objects. */
#define ZL_PIECES 128 /* sixteen 16-byte pieces */
#define ZL_PIECE_BYTES 16
#define ZL_CLOUD_DRAW 0x0009C38E
#define ZL_EFFECT_SIZE 96   /* long */
#define ZL_EFFECT_GROWTH 100 /* long */
#define ZL_PUFF_STATE 0x0009D39E
#define ZL_FLASH_STATE 0x0009D422
#define ZL_MARK_STATE 0x0009CBBA
#define ZL_PUFF_SPRITE 0x000C63CC
#define ZL_FLASH_SPRITE 0x000C49C4
#define ZL_MARK_SPRITE 0x000C4A04
#define ZL_PUFF_REQUEST 0x029FF2
#define ZL_FLASH_REQUEST 0x029F3A

/* Rising enemy. */
#define RE_HALF_W 40
#define RE_HALF_H 44
#define RE_HIT_TOGGLE 58 /* byte */
#define RE_HIT_NOW 59    /* byte */
#define RE_PLANE 67      /* byte */
#define RE_ZOOM 68       /* word */
#define RE_FRAME_ACCUM 100
#define RE_FRAME_SPEED 104
#define RE_SPRITE 0x000C483A
#define RE_WAITING 0x0009AD60
#define RE_CLIMBING 0x0009AE1E
#define RE_AT_PLANE 0x0009AEC4
#define RE_MOTION 0x0009AF82

/* Gun pods and falling debris. */
#define GP_DESTROYED 100 /* byte */
#define GP_SEED 104      /* long */
#define GP_FRAME 108     /* word */
#define GP_PODS 112
#define GP_POD_BYTES 24
#define GP_STATE 0 /* pod fields */
#define GP_DISTANCE 2
#define GP_OFFSET_X 4
#define GP_OFFSET_Y 6
#define GP_RELOAD 8
#define GP_AIM 10
#define GP_AIM_BIAS 11
#define GP_HEADING 12
#define GP_HP 14
#define GP_LOCK 16
#define GP_SCREEN_X 20
#define GP_SCREEN_Y 22
#define GP_SPRITE 0x000C1138
#define GP_EXPLOSION 29
#define FD_ZOOM 68
#define FD_STATE 0x0009D9A2
#define FD_SPRITE 0x000C49BE

#endif
