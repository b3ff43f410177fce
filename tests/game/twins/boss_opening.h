/* The boss's body states of the opening and the first attacks, and the
   phase monitor they share: the body fields these states use beside those
   of boss.h, and the addresses they hand the boss to. */
#ifndef TVN_TWIN_BOSS_OPENING_H
#define TVN_TWIN_BOSS_OPENING_H

#include "tests/game/twins/boss.h"

#define BOSS_PHASE_FRAMES 104 /* word: negative while not counting */

#define MONITOR 0x00043976
#define STATE_TAIL 0x000444D4
#define LOSS_MASK_REFRESH 0x000444DE
#define GUN_LOSS_STATES 0x000439B4  /* ROM: 3 longs */
#define LIMB_LOSS_STATES 0x000439C0 /* ROM: 3 longs */
#define PHASE_END_STATE 0x00043B5C
#define PHASE_FRAME_LIMIT 1919 /* counts above it end the phase */
#define PHASE_HP_CAP 2339
#define PHASE_HP_LOW 2159

#endif
