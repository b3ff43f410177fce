/* The item slots and the globals the item routines read, as their twins and
   case generators see them: plain defines for both. */
#ifndef TVN_TWIN_ITEMS_H
#define TVN_TWIN_ITEMS_H

#include "players.h"

#define ITEM_SLOTS 0x00405044
#define ITEM_SLOT_BYTES 64
#define ITEM_SLOT_COUNT 16
#define ITEM_ROUTINES 0x00027C78 /* longs by item type */

/* Slot fields. */
#define ITEM_X 4
#define ITEM_Y 8
#define ITEM_Z 12
#define ITEM_TIMER 28
#define ITEM_VX 16
#define ITEM_VY 20
#define ITEM_TARGET_VX 32
#define ITEM_TARGET_VY 36
#define ITEM_SPIN 40
#define ITEM_SPIN_ACC 44
#define ITEM_DEFINITION 48

#define SINE_STEPS 0x00009EF6   /* 256 signed words by direction */
#define COSINE_STEPS 0x00009F76 /* the same table a quarter turn on */
#define TRIG_STEPS_END 0x0000A176

#define AIM_REACH_X 0x3000 /* from the camera */
#define AIM_REACH_Y 0x6000

#define ITEM_FREE 0xFFFFFFFF /* the long that frees a slot */
#define REGION_WORD 0x000FFFFE /* 1: the marker's other definition */
#define MARKER_DEFINITION 0x000C0560
#define MARKER_DEFINITION_REGION_1 0x000C0566
#define MARKER_COLOUR 226

/* The dropping object's position and the type it carries. */
#define OBJECT_X 8
#define OBJECT_Y 12
#define OBJECT_Z 16
#define OBJECT_ITEM 64

#endif
