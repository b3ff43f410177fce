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

#endif
