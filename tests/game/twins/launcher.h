/* The bay launcher, its follower, the palette cycler and the aiming
   turret as their twins and case generators see them: plain defines. */
#ifndef TVN_TWIN_LAUNCHER_H
#define TVN_TWIN_LAUNCHER_H

#include "pools.h"

#define LN_FULL_SPEED 104 /* word: 0 halves the bay speed */
#define LN_BAYS 320       /* four 48-byte bays */
#define LN_BAYS_END 512
#define LN_BAY_SIZE 48
#define BAY_STATE 0
#define BAY_X 8
#define BAY_Y 12
#define BAY_FRAME 32
#define BAY_HOLD 34
#define BAY_VARIANT 36
#define BAY_FRAMES 0x0006A71C /* four tables of 8 words */
#define BAY_SPEEDS 0x0006A760 /* longs, the bay at +320 takes the last */
#define LN_CHILD_TYPE 98
#define LN_SIDE_OFFSET 3840

#define FOLLOW_SPAWN 64
#define FOLLOW_PARENT 96
#define FOLLOW_DX 100
#define FOLLOW_DY 104

#define PC_COUNT 130
#define PC_SIX 132
#define PC_FOUR 134
#define PC_SIX_SETS 0x0006CEC0
#define PC_FOUR_SETS 0x0006CED8

#define TU_AIM 100
#define TU_DISTANCE 102
#define TU_ENABLE 128
#define TU_GATE 130
#define TU_TIMER 132
#define TU_VOLLEY 134
#define TU_DISPLAY 136
#define TU_ANGLE 138
#define TU_PREV_DISPLAY 140
#define TU_STATE 144

#define CAMERA_Z 0x004056A0
#define DIFFICULTY 0x00402310
#define RNG_STATE 0x004000F6
#define SPAWN_HOLD 0x0040231E

#endif
