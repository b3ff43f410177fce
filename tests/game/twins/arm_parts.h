/* The arm-carrying enemy's parts, guns and colours as their twins and
   case generators see them: plain defines for both, over the record's
   arm fields. */
#ifndef TVN_TWIN_ARM_PARTS_H
#define TVN_TWIN_ARM_PARTS_H

#include "arm_enemy.h"
#include "enemy_shots.h"
#include "players.h"
#include "pools.h"

#define AP_BODY_PART 336  /* the type-108 part; -1 none */
#define AP_HUGE_LINKS 340 /* two longs */
#define AP_LARGE_PART 348
#define AP_GUN_TARGETS 352 /* player records: left, right */
#define AP_PODS 360        /* inner left, outer left, inner right, outer right */
#define AP_SHOT_KINDS 376  /* words: left, right */
#define AP_SPREADS 542     /* bytes: left, right (two apart) */
#define AP_SIDE_VARIANTS 554 /* words: left, right (two apart) */
#define AP_CHILD_PARENT 96 /* a child's long: the parent */
#define AP_CHILD_ANCHOR 112
#define AP_CHILD_ANCHOR_POS 40 /* longs x, y, z */
#define AP_GONE_SIDE 5

#define AP_GUN_X 14080 /* the guns from the body */
#define AP_GUN_Y 6400
#define AP_MUZZLE_X 44 /* screen units */
#define AP_MUZZLE_Y 20
#define AP_MUZZLE_Z 512
#define AP_SHOT_KIND 0x01070002 /* plus 0..3 */
#define AP_TWIN_KIND 0x01070005

/* ROM bytes between the routines. */
#define AP_LEFT_WINDOW 0x00090690 /* lowest, highest, signed */
#define AP_RIGHT_WINDOW 0x00090692
#define AP_TWIN_DIRECTIONS 0x00090710 /* bytes by shot number */
#define AP_TWIN_DIRECTION_COUNT 12

#define ALLOC_LARGE 0x0003A4A4
#define ALLOC_HUGE 0x0003A42E
#define AIMED_SHOT 0x00048BF0
#define WORLD_DIRECTION 0x0000AFA4
#define PALETTE_COPY 0x00002C50
#define PALETTE_TOWARD 0x00002CCA
#define RNG_STATE 0x004000F6

#endif
