/* The scripted ground enemy and the ground turret as their twins and case
   generators see them: fields, globals, ROM tables and sprites, plain
   defines for both. */
#ifndef TVN_TWIN_GROUND_ENEMY_H
#define TVN_TWIN_GROUND_ENEMY_H

#include "tests/game/twins/script.h"

#define GE_CAMERA_Y 0x0040569C
#define GE_DIFFICULTY 0x00402310 /* word */
#define GE_GROUND_ORIGIN_Y 0x00403F00 /* long */
#define GE_GROUND_SCALE 0x00403F04    /* word */

#define GE_HIT_POINTS 54
#define GE_LOCK_MASK_2 62
#define GE_SPAWN_LOOK 64  /* byte */
#define GE_SPAWN_STATE 65 /* byte: entry state low, gun threshold high (turret: direction) */
#define GE_SPAWN_ANGLES 66 /* byte: hull high, gun low (turret: look) */
#define GE_SPAWN_SCRIPT 67 /* byte */
#define GE_LAYER_X 72 /* words */
#define GE_LAYER_Y 74

#define HULL_ANGLE 98 /* word */
#define HULL_FRAME 100
#define HULL_FRAME_PREV 102
#define GUN_MODE 112
#define FIRE_DELAY 114
#define AIM_DELAY 116
#define TARGET_DISTANCE 118
#define TARGET_ANGLE 120
#define GUN_ANGLE 122
#define GUN_FRAME 124
#define GUN_FRAME_PREV 126

#define TURRET_DELAY 96
#define TURRET_DISTANCE 98
#define TURRET_TARGET 100
#define BARREL_ANGLE 102
#define BARREL_FRAME 104
#define BARREL_FRAME_PREV 106

#define ENTRY_STATES 0x0004ACFE /* ROM longs by entry state */
#define SCRIPT_TABLE 0x0004AD0E /* ROM longs by script number */
#define STATE_GUN_BY_LEVEL 0x0004AD46
#define STATE_GUN_FIRES 0x0004AD66
#define STATE_MOVE_BY_LEVEL 0x0004AD78
#define STATE_MOVING_AIMED 0x0004ADA2
#define STATE_MOVE_FIRING 0x0004ADAA
#define STATE_MOVING 0x0004ADC6
#define STATE_STANDING 0x0004ADFE
#define TURRET_WAITING 0x0004B19E
#define TURRET_AIMING 0x0004B1DE

#define GUN_SPRITE 0x000C1036
#define HULL_SPRITE 0x000C0FD6
#define TURRET_SPRITE 0x000C11A4
#define TURRET_BASE 0x000C2D34
#define TURRET_TOP 0x000C1198
#define TURRET_RIM 0x000C480C

#endif
