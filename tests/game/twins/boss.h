/* The multi-part boss's record as its twins and case generators see it:
   the body's fields, the part slots and the addresses the body and the
   movement modes use, plain defines for both. */
#ifndef TVN_TWIN_BOSS_H
#define TVN_TWIN_BOSS_H

#include "tests/game/twins/pools.h"

#define BOSS_HIT_POINTS 54
#define BOSS_ZOOM 68 /* word: the last body emitter's d4.w */
#define BOSS_FRAMES 96 /* word; bit 1 of its low byte the blink phase */
#define BOSS_BLINK 97
#define BOSS_LOSS_MASK 106
#define BOSS_LOSS_CHANGED 107
#define BOSS_BEAM 109
#define BOSS_HARMLESS 111 /* byte: lasers do not lower the hit points */
#define BOSS_TARGET 116 /* long: the targeted player record */
#define BOSS_MOVEMENT 124 /* long: the movement mode */
#define BOSS_TARGET_VX 136
#define BOSS_TARGET_VY 140

#define BOSS_MOVE_START 0x00044540
#define BOSS_GLIDE 0x0004454C
#define BOSS_APPROACH_8 0x00044560
#define BOSS_BRAKE 0x00044580
#define BOSS_APPROACH_32 0x000445BC
#define BOSS_CONSTANT 0x000445DA

#define EXPLOSION_TYPE 11
#define EXPLOSION_FOLLOWS 96 /* long: the position it follows */
#define EXPLOSION_DATA 100   /* long */

#endif
