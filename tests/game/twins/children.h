/* The attached children, the falling projectile and the beam, as their
   twins and case generators see them: plain defines for both. */
#ifndef TVN_TWIN_CHILDREN_H
#define TVN_TWIN_CHILDREN_H

#include "bullets.h"
#include "hitbox.h"
#include "pools.h"

#define OBJ_HIT_POINTS 54

/* The children the spawners put into the enemy pool's last 48 records. */
#define CHILD_WORD_TYPE 43  /* parent and word offsets in screen units */
#define CHILD_LONG_TYPE 61  /* parent and 24.8 offsets */
#define CHILD_PARENT 96
#define CHILD_OFFSET_X 100
#define CHILD_OFFSET_Y 104
#define CHILD_WORD_OFFSET_Y 102

/* Spawn parameter bytes. */
#define SPAWN_VARIANT 65
#define SPAWN_SPEED 66
#define SPAWN_ATTACHED 67

/* The falling projectile. */
#define FP_ZOOM 68
#define FP_ANCHOR 96
#define FP_FLASH_X 100
#define FP_FLASH_Y 104
#define FP_SPRITE 108
#define FP_FRAME 112
#define FP_FLASH_FRAME 114
#define FP_FLASH_FRAMES 7
#define FP_ZOOM_TABLE 0x00042400 /* words by frame, up to the one of 0x8000 */
#define FP_ZOOM_WORDS 18
#define FP_ZOOM_END 0x8000
#define FP_SPRITE_TABLE 0x00042424 /* 4 longs by variant */
#define FP_FLASH_SETS 0x00042490   /* 4 longs by variant */
#define FP_FLASH_TABLE 0x000424A0  /* words by flash frame */
#define FP_FLIGHT 0x00042362
#define FP_FLASH 0x00042434
#define FP_SHOT 0x000424AE   /* the shot routine: d0/d1 start, d4 parameters */
#define FP_COLOUR 12
#define FP_HALF_SIZE 2048
#define FP_START_ZOOM 224
#define LAUNCH_FLAG 0x0040E214 /* byte */

/* The beam. */
#define BM_HEADING 56 /* byte: the direction of the part step */
#define BM_PARENT 96
#define BM_OFFSET_X 100
#define BM_OFFSET_Y 104
#define BM_LENGTH 110
#define BM_STEPS 114
#define BM_REACH_X 120
#define BM_REACH_Y 124
#define BM_STEP_X 128
#define BM_STEP_Y 132
#define BM_REST_X 136
#define BM_REST_Y 140
#define BM_CURSOR_X 144
#define BM_CURSOR_Y 148
#define BM_ATTACHED 152
#define BM_HAS_REST 154
#define BM_ANCHOR_X 160
#define BM_ANCHOR_Y 164
#define BM_ANCHOR_OFFSET_X 168
#define BM_ANCHOR_OFFSET_Y 172
#define BM_HOLD 176
#define BM_BOUNDS 0x000427C6 /* signed longs: x min, x max, y min, y max */
#define BM_STEP_UNITS 152    /* 16ths of a screen unit per step */
#define BM_HUM 79            /* the sounds stopped when it has gone */
#define BM_BUZZ 78

/* Eight {x, y} longs that the point test serves. */
#define PROBE_POINTS 128

#define STOP_SOUND 0x000B57D2
#define BODY_CONTACT 0x00025930
#define FLAT_ZOOMED_F 0x0002D804
#define FLAT_FRAME_D 0x0002D184

#endif
