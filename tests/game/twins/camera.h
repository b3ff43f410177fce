/* The camera record, its follow limits and the view-rotation terms, as the
   camera twins and their case generators see them: plain defines for both. */
#ifndef TVN_TWIN_CAMERA_H
#define TVN_TWIN_CAMERA_H

#define CAMERA_X 0x00405698 /* longs, 24.8; the upper words are the 3-D point */
#define CAMERA_Y 0x0040569C
#define CAMERA_Z 0x004056A0
#define CAMERA_DEPTH 0x004056A4 /* word */
#define CAMERA_DX 0x004056A8
#define CAMERA_DY 0x004056AC
#define CAMERA_DZ 0x004056B0
#define GROUND_SCROLL_DY 0x004056B4
#define PREV_X 0x004056B8 /* the saved copy: x, y, z, the depth word, dx, dy, dz */
#define PREV_Y 0x004056BC
#define PREV_Z 0x004056C0
#define PREV_DEPTH 0x004056C4
#define PREV_DX 0x004056C6 /* unaligned from here on */
#define PREV_DY 0x004056CA
#define PREV_DZ 0x004056CE

#define ANGLE_1 0x004056D2 /* words, 1024 per turn */
#define ANGLE_2 0x004056D6
#define COS_A1 0x004056DA /* doubled sine-table words */
#define SIN_A1 0x004056DC
#define COS_A2 0x004056DE
#define SIN_A2 0x004056E0
#define COS_NEG_A1 0x004056E2
#define SIN_NEG_A1 0x004056E4

#define CAMERA_X_ORIGIN 0x004042E0 /* longs */
#define FOLLOW_DIVISOR 0x004042E8
#define FOLLOW_MULTIPLIER 0x004042EC
#define CAMERA_X_MIN 0x004042F0
#define CAMERA_X_MAX 0x004042F4

#define IN_GAME_1 0x004022E6 /* the high bytes of the in-game words count */
#define IN_GAME_2 0x004022E8
#define PLAYER_1_X 0x00404B1C
#define PLAYER_2_X 0x00404C1C

#define WINDOW_CLAMP 0x000133C2 /* keeps an x within the follow window */
#define DOUBLE_TERM 0x0002E438  /* doubles a sine-table word */
#define SINE_ROUTINE 0x0000A3F6
#define COSINE_ROUTINE 0x0000A454

#endif
