/* The boss's arms and side parts as their twins and case generators see
   them: their slots in the boss record, their constants and the routines
   they hand each other, plain defines for both. */
#ifndef TVN_TWIN_ARMS_H
#define TVN_TWIN_ARMS_H

#include "boss.h"

#define BOSS_HIT_FLASH 58 /* word */

/* The header every limb slot starts with. */
#define PART_STATUS 0 /* word */
#define PART_HP 2     /* word, negative: lost */
#define PART_ROUTINE 4
#define PART_FLASH 8 /* word, -1 idle */

/* Arm slots. */
#define ARM_LEFT 480
#define ARM_RIGHT 528
#define ARM_BYTE 10   /* byte, cleared by the set-up only */
#define ARM_ZOOM 11   /* byte: the arm sprite's zoom */
#define ARM_SCREEN 12 /* words x, y: the lock point */
#define ARM_POS 16    /* longs x, y, z */
#define ARM_VEL 28    /* longs x, y, z */
#define ARM_LOCKS 40  /* the lock area */
#define ARM_TIMER 44  /* word */
#define ARM_RELEASED 46 /* byte: the arm moves by its own velocity */

#define ARM_HIT_POINTS 1567
#define ARM_PRESENT 0xFFFF
#define ARM_REACH 10240 /* x from the body, each side */
#define ARM_DEPTH 256   /* behind the body */
#define ARM_COLOUR 42
#define FLASH_COLOUR 2
#define ARM_LOCK_WIDTH 2  /* lock-box size columns */
#define ARM_LOCK_HEIGHT 4
#define ARM_FALL_TIME 4
#define ARM_DRIFT_TIME 48
#define ARM_DRIFT_VX 384
#define ARM_POINTS 0x3000 /* BCD */
#define ARM_TALLY 5

#define ARM_LINKS_LEFT 0x000C1400
#define ARM_LINKS_RIGHT 0x000C1414
#define ARM_SPRITE_LEFT 0x000C13F2  /* a group */
#define ARM_SPRITE_RIGHT 0x000C1406
#define ARM_EXPLOSION 0x00044F04    /* the explosion's data */
#define LOCK_WIDTHS 0x0003505A      /* ROM: column 5 of the lock-box rows */
#define LOCK_ROW_BYTES 64

/* Arm routines. */
#define ARM_BODY_LEFT 0x000474E8
#define ARM_BODY_RIGHT 0x00047764
#define ARM_END_LEFT 0x0004766A
#define ARM_BLAST_LEFT 0x00047682
#define ARM_FALL_LEFT 0x000476AC
#define ARM_RELEASE_RIGHT 0x00047936
#define ARM_BLAST_RIGHT 0x00047966
#define ARM_FALL_RIGHT 0x00047990

/* What the left arm's loss takes with it. */
#define GUN_LEFT_HP 242
#define GUN_LEFT_ROUTINE 244
#define GUN_KNOCKED_AWAY 0x00045F7E
#define SHOULDER_LEFT_HP 386
#define SHOULDER_LEFT_ROUTINE 388
#define SHOULDER_LOST_LEFT 0x00046DE0

/* Side slots. */
#define SIDE_LEFT 144
#define SIDE_RIGHT 192
#define SIDE_POS 12    /* longs x, y, z */
#define SIDE_VEL 24    /* longs x, y, z */
#define SIDE_OFFSET 36 /* longs x, y, z from the body */

#define SIDE_HIT_POINTS 539
#define SIDE_ATTACHED 1
#define SIDE_SLID_OUT 2
#define SIDE_REACH 8192 /* the offset and sprite x, each side */
#define SIDE_DEPTH 2048
#define SIDE_SLIDE_SPEED 384
#define SIDE_SLIDE_VZ 448
#define SIDE_SETTLE_VZ 192
#define SIDE_OVERSHOOT 11008
#define SIDE_SETTLED 10240
#define SIDE_SETTLE_STEP 192
#define SIDE_HALF_W 4096
#define SIDE_HALF_H 8192
#define SIDE_LOST_TOP 2048
#define SIDE_COLOUR_ON 42
#define SIDE_COLOUR_OFF 48

#define SIDE_SPRITE_LEFT 0x000C13DA
#define SIDE_SPRITE_RIGHT 0x000C13E6

#define SIDE_BODY_LEFT 0x00047A70
#define SIDE_BODY_RIGHT 0x00047C96
#define SIDE_SLIDE_LEFT 0x000479F0
#define SIDE_SLIDE_RIGHT 0x00047C16
#define SIDE_SETTLE_LEFT 0x00047A46
#define SIDE_SETTLE_RIGHT 0x00047C6C

/* The routines the parts call. */
#define LIMB_LASER_DAMAGE 0x000307F8
#define LIMB_LOCK_ON 0x00030446
#define LIMB_RELEASE_LOCKS 0x00030884
#define LIMB_DEPTH_DEFINITION 0x00029AB2
#define LIMB_DEPTH_GROUP 0x00029B14
#define LIMB_DEPTH_FRAME 0x00029BD8
#define LIMB_FLAT_FRAME 0x0002DB44
#define LIMB_SHOT_TEST 0x000256AA
#define LIMB_CONTACT 0x00025930
#define LIMB_AWARD 0x00001F24
#define LIMB_EXPLOSION 0x00044BAA

#define LIMB_TALLY 0x004038CE  /* word */
#define LIMB_RANDOM 0x004000F6 /* byte: the explosion's variant */
#define LIMB_DAMAGE 0x3FFF

#endif
