/* The small entry tables of 32 bytes from +128 (aim entries, burst
   fragments), the flash and the self-removing sprite, as their twins and
   case generators see them: plain defines. */
#ifndef TVN_TWIN_ENTRIES_H
#define TVN_TWIN_ENTRIES_H

#include "pools.h"

#define ENTRIES 128
#define ENTRY_SIZE 32
#define AIM_ENTRIES 6
#define AIM_DIRECTION 2
#define AIM_CLEARED 4
#define AIM_DIRECTION_2 6
#define AIM_TARGET 8
#define AIM_X 12
#define AIM_Y 16

#define BURST_COUNT 98
#define BURST_ENTRIES 8
#define BURST_VX 20
#define BURST_VY 24
#define OBJ_SPAWN_HEADING 65

#define FLASH_COUNT 102
#define FLASH_X 104
#define FLASH_Y 108
#define FLASH_FRAMES 0x000686A2
#define FLASH_SPRITE 0x000C056C

#define LEAVER_FRAME 102
#define LEAVER_SPRITE 0x000C36EC

#define RNG_STATE 0x004000F6

#endif
