/* The two player records as the motion helpers' twins and case generators
   see them: plain defines for both. */
#ifndef TVN_TWIN_PLAYERS_H
#define TVN_TWIN_PLAYERS_H

#define PLAYERS_IN_PLAY 0x00404B11    /* bit 0 player 1, bit 1 player 2 */
#define PLAYERS_TARGETABLE 0x00404B12 /* bit 0 player 1, bit 1 player 2 */
#define PLAYER_1 0x00404B14
#define PLAYER_2 0x00404C14
#define PLAYER_POS_X 8 /* longs, 24.8 */
#define PLAYER_POS_Y 12
#define PLAYER_VEL_X 24 /* longs, 24.8 per frame */
#define PLAYER_VEL_Y 28
#define PLAYER_SCREEN_X 36 /* words */
#define PLAYER_SCREEN_Y 38

#define SCREEN_DISTANCE 0x0000B7D2 /* distance of screen points */
#define WORLD_DISTANCE 0x0000B7B6  /* distance of 24.8 points */

#endif
