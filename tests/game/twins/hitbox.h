/* The player shots' hit-box table and the player boxes the contact tests
   read, as the collision twins and their case generators see them: plain
   defines for both. */
#ifndef TVN_TWIN_HITBOX_H
#define TVN_TWIN_HITBOX_H

#include "bullets.h"

#define SHOT_BOX_COUNT 0x00404308 /* word: index of the last entry, -1 empty */
#define SHOT_BOX_PTR 0x0040430C   /* long: the next free entry */
#define SHOT_BOXES 0x00404310     /* 64 entries of 32 bytes */
#define SHOT_BOXES_END 0x00404B10
#define SHOT_BOX_BYTES 32
#define SHOT_BOX_MAX 64
#define SHOT_Y_MIN 0   /* longs */
#define SHOT_Y_MAX 4
#define SHOT_X_MIN 8
#define SHOT_X_MAX 12
#define SHOT_PARTS 16  /* word: non-zero = two beams */
#define SHOT_DAMAGE 18 /* word: the damage word */
#define SHOT_SPLIT_LEFT 20  /* long: x max of the left beam */
#define SHOT_SPLIT_RIGHT 24 /* long: x min of the right beam */
#define SHOT_FLAGS_PTR 28   /* long: the shot's flags byte */

#define DAMAGE_AMOUNT 0x3FFF
#define DAMAGE_CREDITS 0xC000

#define PLAYER_BODY_BOX 64   /* longs: x min, x max, y min, y max */
#define PLAYER_TOUCH_BOX 112

#define OBJECT_X 8          /* object record: 24.8 longs */
#define OBJECT_Y 12
#define OBJECT_HALF_W 40
#define OBJECT_HALF_H 44

#define SHOT_LOOP 0x000256AA /* d1.w = the shots' damage to box d2..d5 */

#endif
