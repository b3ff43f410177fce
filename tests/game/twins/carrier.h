/* The item carrier's fields and sprites, as its twins and case generators
   see them: plain defines for both. */
#ifndef TVN_TWIN_CARRIER_H
#define TVN_TWIN_CARRIER_H

#define OBJECT_TYPE 0
#define POS_X 8
#define POS_Y 12
#define VEL_Y 28
#define CARRIER_ANIMATION 96 /* word */
#define CARRIER_SPREAD 118   /* word, 0..255 */

#define SPREAD_TARGET 576
#define SPREAD_END 256
#define HALF_LEFT 0x000C02F0
#define HALF_RIGHT 0x000C0320
#define BREAK_FLASH 0x000C02EA
#define CARRIER_COLOUR 8

/* The flight's fields. */
#define POS_Z 16
#define VEL_X 24
#define VEL_Z 32
#define SCREEN_Y 38
#define HALF_WIDTH 40  /* long */
#define HALF_HEIGHT 44 /* long */
#define HIT_POINTS 54
#define HIT_FLASH 58
#define ITEM_CARRIED 64 /* byte: the item type */
#define ITEM_FRAMES 98  /* word */
#define ITEM_FRAME_ACC 100 /* long, its high word the frame */
#define ITEM_EMITTER 104
#define ITEM_SPRITE 108
#define SWAY_CENTRE 112
#define SWAY_PHASE 116 /* byte */
#define CARRIER_FLIGHT 0x00028758
#define CARRIER_BREAK_UP 0x00028894
#define CARRIER_BODIES 0x0002890C /* 16 longs by frame */
#define CARRIED_EMITTER 0x0002CE84
#define HIT_COLOUR 2
#define START_HIT_POINTS 47
#define START_Y 0x11000
#define START_HALF_WIDTH 4864
#define START_HALF_HEIGHT 2560

/* The start's. */
#define CARRIER_ROWS 0x00028656 /* 12 bytes by item type: definition, emitter, frame count (low word) */
#define START_VY (-2016)

#endif
