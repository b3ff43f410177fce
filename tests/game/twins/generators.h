/* The enemy generators' records and ROM tables, as their twins and case
   generators see them: plain defines for both. */
#ifndef TVN_TWIN_GENERATORS_H
#define TVN_TWIN_GENERATORS_H

#include "camera.h"
#include "pools.h"
#include "trig.h"

/* Spawn bytes, set by whoever placed the generator. */
#define GEN_ITEM 64     /* the last child's item */
#define GEN_MODE_BYTE 65 /* timed: variant; row: mode, bit 7 = children's byte +66 */
#define GEN_CHILDREN 66 /* number of children, counted down by the row class */
#define GEN_WAIT 67     /* frames between runs */

/* The timed generator's fields. */
#define GEN_COUNT 96     /* word: children still to spawn */
#define GEN_INTERVAL 100 /* word */
#define GEN_VARIANT 102  /* word */
#define GEN_CHILD_PHASE 110 /* word */
#define GEN_CHILD_X 112  /* long */
#define GEN_CHILD_SIDE 118 /* byte */
#define GEN_CHILD_VY 148 /* long */
#define GEN_ANCHOR_Y 172 /* long: camera_y at the last run */

/* The row generator's fields. */
#define GEN_SPACING 96 /* long */
#define GEN_MODE 100   /* byte */

/* What the timed generator gives its gun flyer children. */
#define CHILD_GUN_ANGLE 98
#define CHILD_PHASE 110
#define CHILD_SIDE 118
#define CHILD_START_ROW 172

#define GEN_HEADINGS 0x0003F7B6 /* 16 words, headings in their low bytes */
#define GEN_RNG_WORD 0x004000F8
#define GEN_RNG_BYTE 0x004000F9

#define GEN_TIMED_RUN 0x0003F832
#define GEN_EDGE_STREAM 0x0003F9B2
#define GEN_RANDOM_STREAM 0x0003FA30

#define TYPE_GUN_FLYER 4
#define TYPE_HOMING 26

#endif
