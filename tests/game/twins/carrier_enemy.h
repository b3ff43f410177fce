/* The climbing carrier enemy, its four-bullet volley and its two target
   pickers, as their twins and case generators see them: plain defines for
   both. */
#ifndef TVN_TWIN_CARRIER_ENEMY_H
#define TVN_TWIN_CARRIER_ENEMY_H

/* The volley object. */
#define CV_VARIANT 98 /* word: the row of the two tables */
#define CV_FIRED 102  /* word: non-zero once fired */
#define CV_OFFSETS 0x0004D8CC /* ROM: dx1, dy1, dx2, dy2 longs by variant */
#define CV_DIRECTIONS 0x0004D90C /* ROM: four direction bytes by variant */
#define CV_VARIANTS 4
#define CV_BULLET_KIND 0x00070000
#define FIRE_ALONG 0x0003C830

/* The carrier's record. */
#define CE_POS_X 8
#define CE_POS_Y 12
#define CE_POS_Z 16
#define CE_VEL_X 24
#define CE_VEL_Y 28
#define CE_VEL_Z 32
#define CE_SCREEN_X 36
#define CE_SCREEN_Y 38
#define CE_HALF_W 40
#define CE_HALF_H 44
#define CE_HIT_POINTS 54
#define CE_HEADING 56
#define CE_HIT_FLASH 58
#define CE_LOCKS 60
#define CE_SPAWN_VARIANT 65 /* byte */
#define CE_SPAWN_SIDE 66    /* byte: bit 0 the side */
#define CE_ZOOM_ROW 68
#define CE_ATTR 70
#define CE_EXTENT_X 96 /* longs */
#define CE_EXTENT_Y 100
#define CE_PHASE 112
#define CE_SUBPHASE 114
#define CE_TURN 116 /* byte */
#define CE_OPENING 120
#define CE_LAUNCHED 122
#define CE_WORD_130 130
#define CE_LOCKED 132
#define CE_CLIMBED 134
#define CE_WORD_136 136
#define CE_LAST_DIRECTION 138 /* bytes */
#define CE_COUNTDOWN 139
#define CE_INTERVAL 140
#define CE_ANIMATION 368

#define CE_PHASES 0x0004EA8C    /* ROM: phase routine longs */
#define CE_CLIMB 0x0004EA98
#define CE_OPEN 0x0004EC82
#define CE_STATE 0x0004EA80
#define CE_INTERVALS 0x0004EA28 /* ROM: bytes by difficulty */
#define CE_SPEEDS 0x0004EA38    /* ROM: y speed longs by difficulty */
#define CE_CLIMB_SPRITES 0x000C1AC8
#define CE_OPEN_SPRITES 0x000C1ABA
#define CE_CHILD_TYPE 42

#define CE_DRAW_ROUTINES 0x00047ECC /* ROM: longs by number */
#define CE_SCRIPTS 0x00047EEC       /* ROM: longs by number */

#define CE_DIFFICULTY 0x00402310  /* word */
#define CE_RNG 0x004000F6         /* long */
#define CE_CAMERA_X 0x00405698
#define CE_IN_PLAY 0x00404B11
#define CE_KILL_TALLY 0x004038CE  /* word */
#define CE_SHOT_CANCEL 0x0040231C /* word */
#define CE_PLAYER_1 0x00404B14
#define CE_PLAYER_2 0x00404C14
#define CE_PLAYER_X 8

#define WORLD_DISTANCE 0x0000B7B6
#define SPAWN_TAIL 0x0003A3B8

#endif
