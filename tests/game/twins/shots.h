/* The player shot slots and their ROM tables, as the shot routines' twins
   and case generators see them: plain defines for both. */
#ifndef TVN_TWIN_SHOTS_H
#define TVN_TWIN_SHOTS_H

#define SHOT_BLOCK_1 0x00404D18 /* 16-byte headers, the slots after them */
#define SHOT_BLOCK_2 0x00404E28
#define SHOT_SLOTS_1 0x00404D28
#define SHOT_SLOTS_2 0x00404E38
#define SHOT_SLOT_SIZE 32
#define SHOT_SLOTS 8
#define SHOT_COUNTER_1 0x00404F38
#define SHOT_COUNTER_2 0x00404F3A
#define SHOT_SOUND_STRENGTH 0x00404F3C /* 255: player 1 fired no shot */

#define SHOT_FLAGS 2
#define SHOT_SPARKS 3
#define SHOT_STRENGTH 4
#define SHOT_DAMAGE 6
#define SHOT_X 8
#define SHOT_Y 12
#define SHOT_W 16
#define SHOT_G 20
#define SHOT_H 24
#define SHOT_TILE 28
#define SHOT_CLASS 30

#define SHOT_ROWS 0x000274C4 /* 16 bytes by strength */
#define SHOT_DAMAGE_BOTH 0x00027524 /* words by strength, both players in */
#define SHOT_SOUNDS 0x00027530
#define SHOT_SOUNDS_OTHER 0x0002753C
#define SHOT_STRENGTH_TOP 5

#define SHOT_ROUTINE 0x000275A0
#define GROUP_LIST 0x00408E88 /* long write pointer, then the count word */
#define GROUP_LIST_END 0x0040938E

#endif
