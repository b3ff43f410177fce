/* The boss's later body states as their twins and case generators see
   them: the body fields they keep, the state addresses they hand over to
   and the globals they read; plain defines for both. */
#ifndef TVN_TWIN_BOSS_STATES_H
#define TVN_TWIN_BOSS_STATES_H

#include "tests/game/twins/boss.h"

#define BS_STATE 4
#define BS_X 8
#define BS_Y 12
#define BS_Z 16
#define BS_VX 24
#define BS_VY 28
#define BS_VZ 32
#define BS_SCREEN_X 36 /* signed word */
#define BS_HP 54
#define BS_TIMER 98   /* signed word */
#define BS_VOLLEYS 100 /* signed word */
#define BS_CYCLE 102  /* signed word: the attack cycle */
#define BS_PHASE 104  /* word: frames of the phase, -1 stopped */
#define BS_REQUESTS 108
#define BS_BEAM 109
#define BS_PATTERN 110
#define BS_TARGET 116
#define BS_ANGLES 120 /* bytes: left and right angle, or the aim */
#define BS_MOVEMENT 124
#define BS_POINT_X 128
#define BS_POINT_Y 132
#define BS_TARGET_VX 136
#define BS_TARGET_VY 140
#define BS_CHARGE_FLASH 728

/* Part slots: status word, hit-point word, routine long. */
#define BS_SIDE_LEFT 144
#define BS_SIDE_RIGHT 192
#define BS_GUN_LEFT 240
#define BS_GUN_RIGHT 312
#define BS_SHOULDER_LEFT 384
#define BS_SHOULDER_RIGHT 432
#define BS_ARM_LEFT 480
#define BS_ARM_RIGHT 528
#define BS_SLOT_HP 2
#define BS_SLOT_ROUTINE 4

/* States. */
#define ST_KICK 0x00043B1C
#define ST_GLIDE 0x00043B46
#define ST_GLIDE_END 0x00043B5C
#define ST_REARM 0x00043B7A
#define ST_HOLD 0x00043BDC
#define ST_HOLD_SPRITES 0x00043BF2
#define ST_CLIMB 0x00043C14
#define ST_ARRIVED 0x00043C6C
#define ST_SLIDE_WAIT 0x00043C8C
#define ST_LAST 0x00043CAC
#define ST_NEW_HEIGHT 0x00043D12
#define ST_CHASE 0x00043D20
#define ST_SELECT 0x00043DBE
#define ST_BEAM 0x00043E0C
#define ST_PAIRS 0x00043E6A
#define ST_PAIRS_TAIL 0x00043EF6
#define ST_OFF_SCREEN 0x00043F66
#define ST_BURSTS 0x00043F72
#define ST_BURST 0x00043FAC
#define ST_BURST_PAUSE 0x0004406E
#define ST_SECOND_BEAM 0x000440D2
#define ST_BEAM_PAUSE 0x000440EC
#define ST_BEAM_HOLD 0x0004410A
#define ST_CHARGE 0x000441D2
#define ST_REPOSITION 0x00044228
#define ST_TICK 0x00044304
#define ST_TAIL 0x000444D4
#define ST_MONITOR 0x00043976

#define SIDE_LOSS_STATES 0x00044326 /* ROM: three state longs */

/* The re-arm's new routines. */
#define RA_GUN_LEFT 0x00046056
#define RA_GUN_RIGHT 0x00046852
#define RA_SHOULDER_LEFT 0x00046E38
#define RA_SHOULDER_RIGHT 0x00047422
#define RA_ARM_LEFT 0x000476BA
#define RA_ARM_RIGHT 0x00047936

#define SIDE_START_LEFT 0x000479E0
#define SIDE_START_RIGHT 0x00047C06

/* Services. */
#define BS_LOSS_MASK_FN 0x000444DE
#define BS_SPRITES 0x0004589A
#define BS_BEAM_START 0x00044FC4
#define BS_TAKE_BULLET 0x0003C61C
#define BS_SPEEDS 0x0003C59C /* ROM words by level + 16 x speed row */
#define BS_SINES 0x00009EF6
#define BS_COSINES 0x00009F76
#define BS_PLAYERS_IN_PLAY 0x00404B11
#define BS_DIRECTION 0x0000AFA4
#define BS_DIRECTION_DISTANCE 0x0000A6C2
#define BS_POLAR 0x0004B638
#define BS_FLASH_STEP 0x00049E88

/* Globals. */
#define BS_DIFFICULTY 0x00402310 /* word */
#define BS_RNG 0x004000F6        /* long; its high word is read */

#define BS_SHOT_KIND 0x00070001
#define BS_HP_CAP 2339

#endif
