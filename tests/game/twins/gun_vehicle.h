/* The two ground gun vehicles on the zoomed ground layer as their twins and
   case generators see them: fields, globals, ROM tables and sprites, plain
   defines for both. */
#ifndef TVN_TWIN_GUN_VEHICLE_H
#define TVN_TWIN_GUN_VEHICLE_H

#include "tests/game/twins/script.h"

#define GV_CAMERA_Y 0x0040569C
#define GV_DIFFICULTY 0x00402310   /* word */
#define GV_ORIGIN_Y 0x00403F00     /* long */
#define GV_SCALE 0x00403F04        /* word */
#define GV_GROUND_DY 0x004056B4    /* long */
#define GV_KILL_TALLY 0x004038CE   /* word */
#define GV_RNG 0x004000F6          /* long */

#define GV_HIT_POINTS 54
#define GV_LOCK_MASK_2 62
#define GV_ITEM 64     /* byte */
#define GV_ENTRY 65    /* byte */
#define GV_ANGLES 66   /* byte */
#define GV_SCRIPT 67   /* byte */
#define GV_LAYER_X 72  /* words */
#define GV_LAYER_Y 74

/* First vehicle: turret on a hull with treads. */
#define GV_REVERSED 98       /* byte */
#define GV_TURRET_DY 100
#define GV_TREAD_FRAME 112
#define GV_TREAD_TIMER 114
#define GV_GUN_MODE 128
#define GV_FIRE_TIMER 130
#define GV_AIM_TIMER 132
#define GV_DISTANCE 134
#define GV_TARGET 136       /* byte */
#define GV_TURRET 138       /* word */
#define GV_FRAME 140        /* byte */
#define GV_FRAME_PREV 142   /* byte */

#define GV_TREAD_START 0x0005C33E  /* ROM words by random number */
#define GV_ENTRIES 0x0005C34E      /* ROM longs by entry kind */
#define GV_SCRIPTS 0x0005C36E      /* ROM longs by script number */
#define GV_TREAD_TABLES 0x0005C942 /* ROM longs by speed class */
#define GV_AIM_SCRIPTED 0x0005C3CE
#define GV_SCRIPTED 0x0005C3DE
#define GV_MOVING 0x0005C3FA
#define GV_WAITING 0x0005C418
#define GV_APPROACH 0x0005C43E
#define GV_GUN 0x0005C6FC
#define GV_TURRET_SPRITE 0x000C29EA
#define GV_HULL_SPRITE 0x000C29B6
#define GV_HULL_REVERSED 0x000C29D0

/* Second vehicle: steered by heading, exhaust and smoke. */
#define SV_HEADING 56       /* word */
#define SV_SHOT_TIMER 96
#define SV_VOLLEY 98
#define SV_PHASE 100        /* byte */
#define SV_PLAYER_ANGLE 106 /* byte */
#define SV_SMOKE_LEFT 108   /* long */
#define SV_SMOKE_RIGHT 112  /* long */
#define SV_SLOTS 128        /* 8 x 16 bytes */
#define SV_SLOT_SIZE 16
#define SV_SLOTS_N 8
#define SV_SPEED 326        /* word: the script's speed */
#define SV_TARGET_HEADING 338 /* byte */
#define SV_TURN_STEP 340    /* word */

#define SV_ENTRIES 0x0005CAC0
#define SV_SCRIPTS 0x0005CAC8
#define SV_PARKED_ENTRY 0x0005CAD8
#define SV_SCRIPT_ENTRY 0x0005CAE4
#define SV_BODY 0x0005CAFA
#define SV_TAIL 0x0005CC74
#define SV_EXHAUST_FRAMES 0x0005CE08 /* ROM words by frame counter */
#define SV_EXHAUST_SPRITES 0x000C2A2C /* 96 bytes per animation frame */
#define SV_HULL_SPRITE 0x000C2956

/* Entries of the first vehicle's twins that other twins jump to. */
#define GV_PROJECT_TWIN 0x0005C702 /* projection and tail of the gun body */
#define GV_LOOKUP_TWIN 0x0005C708  /* direction offset lookup */
#define GV_SCRIPTED_TWIN 0x0005C400 /* scripted move */
#define GV_TREADS_TWIN 0x0005C406   /* tread animation, then the gun body */
#define GV_OFFSETS 0x00049078       /* ROM: 5 entries {x, y long} a radius row */
#define GV_OFFSET_ROW 40
#define SV_TAIL_TWIN 0x0005CB00    /* the second vehicle's drawing tail */
#define SV_TURN_TWIN 0x0005CB06    /* its body from the hull turn on */

#endif
