/* The boss's two shoulders as their twins and case generators see them:
   the slot's fields (offsets in the slot), the two sides' constants and
   the routines' addresses, plain defines for both. */
#ifndef TVN_TWIN_SHOULDER_H
#define TVN_TWIN_SHOULDER_H

#include "tests/game/twins/boss.h"

/* The slot's fields. */
#define SH_STATUS 0 /* word: -1 present, 0 gone */
#define SH_HP 2     /* word, signed */
#define SH_ROUTINE 4
#define SH_FLASH 8    /* word, signed: -1 idle */
#define SH_WRECKED 10 /* byte: 255 once the wreck award is paid */
#define SH_ZOOM 11    /* byte: the second sprite's zoom row */
#define SH_SCREEN_X 12
#define SH_SCREEN_Y 14
#define SH_POS 16 /* longs x, y, z */
#define SH_VEL 28 /* longs x, y, z */
#define SH_LOCKS 40
#define SH_TIMER 44 /* word; the fly-off's heading */
#define SH_COUNT 46 /* word; its low byte picks the burst's muzzle */

#define SH_LEFT_SLOT 384
#define SH_RIGHT_SLOT 432
#define SH_LEFT_OFFSET 720 /* long: y below the body */
#define SH_RIGHT_OFFSET 724
#define SH_LEFT_RELEASED 527 /* byte */
#define SH_RIGHT_RELEASED 575
#define SH_X_OFFSET 0x4400 /* left of the body for the left one */
#define SH_Z_OFFSET 8192   /* above the body */
#define SH_REST_OFFSET 4096
#define SH_RECOIL_OFFSET 4864
#define SH_START_HP 569
#define SH_WRECK_BELOW 36

#define BOSS_VEL_X 24
#define BOSS_REQUESTS 108 /* byte: attack request bits */
#define BOSS_RIGHT_GUN_HP 314
#define BOSS_RIGHT_GUN_ROUTINE 316
#define BOSS_LEFT_GUN_HP 242
#define BOSS_LEFT_GUN_ROUTINE 244
#define BOSS_RIGHT_ARM_HP 530
#define BOSS_RIGHT_ARM_ROUTINE 532
#define BOSS_LEFT_ARM_HP 482
#define BOSS_LEFT_ARM_ROUTINE 484

/* Request bits, left; the right shoulder's is the next one up. */
#define SH_BURST_BIT 0
#define SH_FAN_A_BIT 2
#define SH_FAN_B_BIT 4
#define SH_HEAVY_BIT 6

/* Routines. */
#define SH_LEFT_BODY 0x00046B56
#define SH_RIGHT_BODY 0x00047140
#define SH_LEFT_AWARD 0x00046D44
#define SH_RIGHT_AWARD 0x0004732E
#define SH_LEFT_END 0x00046DBC
#define SH_LEFT_FALL 0x00046DD2
#define SH_RIGHT_END 0x000473A6
#define SH_RIGHT_GLIDE 0x00047446
#define SH_RIGHT_FLY_OFF 0x0004745C
#define SH_LEFT_BURST 0x00046944
#define SH_RIGHT_BURST 0x00046F2A
#define SH_LEFT_FAN_A 0x000469F2
#define SH_RIGHT_FAN_A 0x00046FD8
#define SH_LEFT_FAN_B 0x00046A82
#define SH_RIGHT_FAN_B 0x0004706A
#define SH_LEFT_RECOIL 0x00046B26
#define SH_RIGHT_RECOIL 0x00047110
#define SH_GUN_END 0x00045F5C       /* the left gun's, when the left shoulder goes */
#define SH_RIGHT_GUN_END 0x00046758
#define SH_ARM_END 0x0004766A       /* the left arm's */
#define SH_RIGHT_ARM_END 0x000478E6

/* Sprites and explosion data. */
#define SH_LEFT_SPRITE 0x000C1432
#define SH_RIGHT_SPRITE 0x000C1438
#define SH_LEFT_FRAMES 0x000C141A
#define SH_RIGHT_FRAMES 0x000C1426
#define SH_WRECK_DATA 0x00044C0A
#define SH_DESTROYED_DATA 0x00044DA0

/* Colours. */
#define SH_COLOUR_DEEP 48
#define SH_COLOUR_PLANE 42
#define SH_COLOUR_FLASH 2

/* Shots. */
#define SH_FIRE 0x0003C830
#define SH_HEAVY_SHOT 0x000424AE
#define SH_FAN_A_BULLET 0x00070000
#define SH_FAN_B_BULLET 0x00070001
#define SH_BURST_ODD_X 3072
#define SH_BURST_ODD_Y (-14848)
#define SH_BURST_EVEN_X 3840
#define SH_BURST_EVEN_Y (-12544)
#define SH_FAN_X 512
#define SH_FAN_Y (-4608)
#define SH_HEAVY_Y (-0x4800)
#define SH_RECOIL_FRAMES 15

/* The fly-off. */
#define SH_RELEASE_VX 384
#define SH_GLIDE_FRAMES 52
#define SH_FALL_FRAMES 12
#define SH_END_FRAMES 16
#define SH_FLY_HEADING 0xF000
#define SH_FLY_TARGET 192
#define SH_FLY_SPEED 384
#define SH_FLY_TURN 1024
#define SH_GONE_ABOVE (-223)

#define SH_RNG 0x004000F6
#define SH_KILL_TALLY 0x004038CE
#define SH_DIFFICULTY 0x00402310
#define SH_PLAYERS_IN_PLAY 0x00404B11

#endif
