/* The boss's body states of the opening and the first attacks, and the
   phase monitor they share: the body fields these states use beside those
   of boss.h, and the addresses they hand the boss to. */
#ifndef TVN_TWIN_BOSS_OPENING_H
#define TVN_TWIN_BOSS_OPENING_H

#include "tests/game/twins/boss.h"

#define BOSS_START_Y 20        /* long: camera y + y at the init */
#define BOSS_VEL_Z 32          /* long: used only by the rise */
#define BOSS_HALF_W 40
#define BOSS_HALF_H 44
#define BOSS_HIT_FLASH 58      /* word */
#define BOSS_SPRITE_ATTR 70    /* word */
#define BOSS_TIMER 98          /* word: run out when negative */
#define BOSS_CYCLE 102         /* word: attack cycles completed */
#define BOSS_PHASE_FRAMES 104  /* word: negative while not counting */
#define BOSS_REQUESTS 108      /* byte: the parts' attack requests */
#define BOSS_WING_RELEASE 112  /* byte */
#define BOSS_TARGET_X 128
#define BOSS_TARGET_Y 132
#define BOSS_ANIM_1 736
#define BOSS_ANIM_2 752
#define BOSS_BEAM_STATUS 704

/* Part slots: status word, hit points at +2, routine at +4. */
#define SLOT_LEFT_GUN 240
#define SLOT_RIGHT_GUN 312
#define SLOT_LEFT_SHOULDER 384
#define SLOT_RIGHT_SHOULDER 432
#define SLOT_LEFT_ARM 480
#define SLOT_RIGHT_ARM 528
#define SLOT_HP 2
#define SLOT_ROUTINE 4

#define CAMERA_Y 0x0040569C
#define GROUND_SCROLL_DY 0x004056B4
#define DIFFICULTY 0x00402310 /* word */

#define MONITOR 0x00043976
#define STATE_TAIL 0x000444D4
#define LOSS_MASK_REFRESH 0x000444DE
#define GUN_LOSS_STATES 0x000439B4  /* ROM: 3 longs */
#define LIMB_LOSS_STATES 0x000439C0 /* ROM: 3 longs */
#define PHASE_END_STATE 0x00043B5C
#define PHASE_FRAME_LIMIT 1919 /* counts above it end the phase */
#define PHASE_HP_CAP 2339
#define PHASE_HP_LOW 2159

/* The opening's states and the first attack cycle's. */
#define ST_INIT 0x000431D0
#define ST_RIDE_IN 0x000432A6
#define ST_WAIT_CLIMB 0x000432DE
#define ST_CLIMB 0x0004331A
#define ST_CLIMB_END 0x0004334C
#define ST_RISE 0x00043368
#define ST_SETTLE 0x0004341E
#define ST_APPROACH 0x0004346A
#define ST_BURSTS 0x000434AA
#define ST_BURSTS_WAIT 0x000434C4
#define ST_FAN_DELAY 0x000434FC
#define ST_FANS_WAIT 0x00043516
#define ST_PAUSE 0x00043544
#define ST_FLIGHT 0x000435AA

/* Routines the states hand the parts or call. */
#define LEFT_GUN_START 0x000458EA
#define LEFT_GUN_ARMED 0x00045944
#define RIGHT_GUN_ARMED 0x00046134
#define LEFT_FAN_A_ARMED 0x000469CA
#define RIGHT_FAN_A_ARMED 0x00046FB0
#define LEFT_SHOULDER_TAKES 0x00046914
#define RIGHT_SHOULDER_TAKES 0x00046EFA
#define NEARER_PLAYER 0x0003A8EA
#define DIRECTION 0x0000AFA4
#define POLAR 0x0004B638
#define LOCK_RELEASE 0x00030884
#define ANIMATED_SPRITES 0x0004589A

/* The animation records' ROM tables. */
#define ANIM_EMITTERS 0x00047ECC /* longs by emitter number */
#define ANIM_SCRIPTS 0x00047EEC  /* longs by script number */

#endif
