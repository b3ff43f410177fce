/* The curved beam's record fields, ROM tables and the routines it calls,
   as its twins and their case generators see them: plain defines for
   both. */
#ifndef TVN_TWIN_BEAM_H
#define TVN_TWIN_BEAM_H

#include "atan.h"
#include "camera.h"
#include "depth_list.h"
#include "pools.h"

#define BEAM_TARGET 60   /* long: address of the target's x and y longs */
#define BEAM_SEGMENTS 64 /* word: e, at least 1 */
#define BEAM_MIRROR 66   /* word: non-zero bends the other way */
#define BEAM_DIVISOR 96  /* word: the depth divisor, also the sort key */
#define BEAM_BEND 98     /* word */
#define BEAM_TURN 100    /* long */
#define BEAM_LENGTH 104  /* long */
#define BEAM_AIM 108     /* words, 16384 per turn */
#define BEAM_OFFSET 110
#define BEAM_STEP 112
#define BEAM_ANGLE 114
#define BEAM_DISTANCE 116 /* long */
#define BEAM_RUN_X 120    /* longs, 16.16 screen pixels */
#define BEAM_RUN_Y 124

#define BEAM_SEGMENT_LENGTH 56
#define BEAM_MAX_SEGMENTS 20
#define BEAM_BENDS 0x00048118 /* words by e - 1 */
#define BEAM_TURNS 0x00048140 /* longs by e - 1 */
#define BEAM_ROWS 0x00048190  /* 8 bytes by direction: control long, tile word pointer */
#define BEAM_RATIOS 0x000482A8 /* words by 1024 x distance / length */
#define BEAM_RATIO_STEPS 1024

#define BEAM_EACH_FRAME 0x00047F9C
#define BEAM_DRAW 0x00048018
#define BEAM_RATIO 0x00048290
#define VECTOR_ANGLE 0x0004BE18
#define SINE_10 0x0000A3F6
#define COSINE_10 0x0000A454
#define DEPTH_GROUP_ENTRY 0x0002941E

#endif
