/* The boss's body states between the first attack run and the second
   phase as their twins and case generators see them: the fields, globals
   and game addresses they use; plain defines for both. */
#ifndef TVN_TWIN_BOSS_SWEEP_H
#define TVN_TWIN_BOSS_SWEEP_H

#include "tests/game/twins/boss.h"

/* Fields of the boss record. */
#define BS_STATE 4
#define BS_X 8
#define BS_Y 12
#define BS_Z 16
#define BS_VX 24
#define BS_VY 28
#define BS_TIMER 98       /* signed word */
#define BS_VOLLEYS 100    /* signed word */
#define BS_CYCLE 102      /* word, unsigned */
#define BS_PHASE_FRAMES 104
#define BS_REQUESTS 108   /* byte */
#define BS_SWEEP_SIDE 120 /* byte */
#define BS_POINT_X 128    /* relative to the camera */
#define BS_POINT_Y 132
#define BS_FLASH_LEFT 728 /* charge flash records, 4 bytes each */
#define BS_FLASH_RIGHT 732

/* The part slots: status words, hit points, routines, wrecked bytes. */
#define BS_GUN_L 240
#define BS_GUN_R 312
#define BS_SH_L 384
#define BS_SH_R 432
#define BS_ARM_L 480
#define BS_ARM_R 528
#define BS_SIDE_L 144
#define BS_SIDE_R 192
#define BS_HP 2
#define BS_ROUTINE 4
#define BS_WRECKED 10
#define BS_SH_X 16 /* a shoulder's position from its slot */
#define BS_SH_Y 20

/* Globals. */
#define BS_RNG 0x004000F6
#define BS_DIFFICULTY 0x00402310
#define BS_CAMERA_X 0x00405698

/* Code at its game address. */
#define BS_SWEEP_STEP 0x0004387A
#define BS_MONITOR 0x00043976
#define BS_TAIL 0x000444D4
#define BS_DIRECTION 0x0000AFA4
#define BS_POLAR 0x0004B638
#define BS_FLASH 0x00049E88
#define BS_SET_SH_L 0x00046914
#define BS_SET_SH_R 0x00046EFA

/* States. */
#define BS_WAIT_TIMER 0x000435F4
#define BS_LAUNCH 0x00043604
#define BS_SWEEP 0x000436A4
#define BS_BURSTS 0x000436BE
#define BS_SHORT_SWEEP 0x000436DC
#define BS_CHARGE_SETUP 0x0004373E
#define BS_CHARGE 0x00043770
#define BS_VOLLEY 0x000437D4
#define BS_VOLLEY_PAUSE 0x000437FE
#define BS_FAN_B_WAIT 0x00043838
#define BS_FAN_B 0x0004384E
#define BS_FAN_B_PAUSE 0x00043872
#define BS_GUNS_RETURN 0x00043936
#define BS_GUNS_BACK 0x00043962
#define BS_PHASE_TWO 0x00043AB8
#define BS_KICK 0x00043B1C

/* The routines the states hand the parts. */
#define BS_GUN_L_LAUNCH 0x000459EE
#define BS_GUN_R_LAUNCH 0x000461DE
#define BS_GUN_L_RETURN 0x00045B60
#define BS_GUN_R_RETURN 0x00046356
#define BS_SH_L_BURST_READY 0x00046920
#define BS_SH_R_BURST_READY 0x00046F06
#define BS_SH_L_HEAVY 0x00046AE4
#define BS_SH_R_HEAVY 0x000470CE
#define BS_SH_L_FAN_A 0x000469CA
#define BS_SH_R_FAN_A 0x00046FB0
#define BS_SH_L_FAN_B 0x00046A5A
#define BS_SH_R_FAN_B 0x00047042

/* Figures. */
#define BS_ARRIVAL 2048
#define BS_SIDE_X 7680
#define BS_SWEEP_Y 0x6000
#define BS_SPEED 256
#define BS_WINDOW_NEAR 7168
#define BS_WINDOW_FAR 26112
#define BS_MUZZLE_UP 0x4800
#define BS_KICK_X 896

#endif
