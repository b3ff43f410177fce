/* The enemy bullets and the players' point boxes they are tested against,
   as the bullet twins and their case generators see them: plain defines
   for both. */
#ifndef TVN_TWIN_BULLETS_H
#define TVN_TWIN_BULLETS_H

#include "display_lists.h"

#define BULLETS 0x0040E220 /* 48 entries of 36 bytes; free while +0 is negative */
#define BULLET_COUNT 48
#define BULLET_BYTES 36
#define BULLET_STRING 0  /* long: the animation string */
#define BULLET_TILE 4    /* word: base tile */
#define BULLET_FLASH 6   /* word: flash countdown */
#define BULLET_KIND 8    /* word: flash kind */
#define BULLET_STEP 10   /* word: offset into the string */
#define BULLET_X 12      /* longs, 24.8 */
#define BULLET_Y 16
#define BULLET_VX 20
#define BULLET_VY 24
#define BULLET_FLASH_X 28 /* words: the flash's offset from the shooter */
#define BULLET_FLASH_Y 30
#define BULLET_SHOOTER 32 /* long: address of the shooter's x and y longs */

#define BULLET_LAST 0x0040E8BC   /* the last entry, where a downward search starts */
#define BULLET_TOGGLE 0x0040E21C /* byte: bit 7 set after complementing = search downward */
#define BULLET_ROWS 0x0003CB80   /* 12 bytes by type: flash kind, string, base tile pointer */
#define BULLET_ROW_BYTES 12
#define BULLET_SPEEDS 0x0003C59C /* words by difficulty + 16 x speed row */
#define BULLET_FLASH_START 6
#define LOWEST_BULLET_Y -32767   /* 24.8: a bullet above this is refused */
#define TAKE_BULLET 0x0003C61C
#define DIFFICULTY 0x00402310    /* word */
#define PLAYERS_IN_PLAY 0x00404B11 /* bit 0 player 1, bit 1 player 2 */
#define RNG_BYTE_F7 0x004000F7

#define SHOT_CANCEL 0x0040231C   /* word */
#define FLASH_FRAMES 0x0003CB00  /* longs by kind: tables of frame pointers */
#define BULLET_GROUP 0x0003C9C8  /* the group routine flat list F runs */

#define PLAYERS_TARGETABLE 0x00404B12 /* bit 0 player 1, bit 1 player 2 */
#define PLAYER_1 0x00404B14
#define PLAYER_2 0x00404C14
#define PLAYER_HIT 40       /* byte; bit 7 marks a hit */
#define PLAYER_POINT_BOX 80 /* longs: x min, x max, y min, y max */
#define POINT_HIT 0x000258D8

#endif
