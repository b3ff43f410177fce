/* The homing enemy's record and sprites, as its twins and case generators
   see them: plain defines for both. */
#ifndef TVN_TWIN_HOMING_H
#define TVN_TWIN_HOMING_H

#include "players.h"
#include "pools.h"
#include "trig.h"

#define HM_HIT_HALF_W 40 /* longs */
#define HM_HIT_HALF_H 44
#define HM_HIT_POINTS 54 /* word */
#define HM_ITEM 64       /* spawn bytes */
#define HM_START_HEADING 65
#define HM_SHOOTS 66

#define HM_EFFECT_STEP 96 /* word: -1 idle, 0..3 */
#define HM_TARGET 100     /* long: a player record */
#define HM_AIM 104        /* byte: direction to the target */
#define HM_AIM_PHASE 105  /* byte, 0..7 */
#define HM_RANGE 106      /* word: distance at the last aim */
#define HM_TURN_BUDGET 112 /* word */
#define HM_FIRE_DELAY 114 /* word */
#define HM_HOLD 117       /* signed byte */

#define HM_SPRITES 0x000C0E08
#define HM_EFFECT_SPRITES 0x000C4C7E
#define HM_FLIGHT 0x0003FB78
#define HM_RNG_HIGH 0x004000F6 /* word */

#define HM_NEARER_PLAYER 0x0003A8EA
#define HM_TURN_HEADING 0x0003A9AE
#define HM_DIRECTION 0x0000AFA4
#define HM_DIRECTION_DISTANCE 0x0000A6C2
#define HM_DISTANCE 0x0000B7B6
#define HM_SHOT_DAMAGE 0x00025632
#define HM_GROUND_FRAME 0x0002B28C
#define HM_FLAT_SPRITE 0x0002DA84

#endif
