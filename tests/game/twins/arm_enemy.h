/* The arm-carrying enemy's record as the twins of its arm counters and
   geometry and their case generators see it: plain defines for both. The
   record is a huge-pool one (768 bytes) in a4. */
#ifndef TVN_TWIN_ARM_ENEMY_H
#define TVN_TWIN_ARM_ENEMY_H

#include "pools.h"

#define AE_ELBOW_X 108 /* longs x, y, z, 24.8 from the body */
#define AE_ELBOW_Y 112
#define AE_ELBOW_Z 116
#define AE_HAND_X 120 /* longs x, y, z */
#define AE_HAND_Y 124
#define AE_HAND_Z 128
#define AE_LINKS 316  /* four part pointers, -1 none */
#define AE_ANCHOR 332 /* the anchor's pointer, -1 none */
#define AE_PHASE 384  /* word 0..3 */
#define AE_PHASE_TIMER 386
#define AE_PROGRESS 388 /* long 16.16 */
#define AE_POSE 392     /* word 0..2 */
#define AE_POSE_TIMER 394
#define AE_UPPER_LEN 396 /* long 16.16, the high word counts */
#define AE_FORE_LEN 400
#define AE_STANCE 484 /* word 0..3 */
#define AE_STANCE_TIMER 486
#define AE_SELECTOR 488
#define AE_EXT_MODE 492 /* 0 still, bit 0 moving, bit 1 inward */
#define AE_EXT_COUNT 494
#define AE_SIDE_REQ 496   /* high byte left, low byte right */
#define AE_LEFT_LEVEL 498 /* bytes: level, timer */
#define AE_RIGHT_LEVEL 500
#define AE_BEAT_A 502 /* bytes: index, count */
#define AE_BEAT_B 504
#define AE_POSE_REQ 510
#define AE_UPPER_AZ 512 /* angle words */
#define AE_FORE_AZ 514
#define AE_UPPER_EL 516
#define AE_FORE_EL 518
#define AE_UNFOLD 520 /* 0..90 */
#define AE_LOSSES 558 /* signed word */
#define AE_SHRINK 564
#define AE_QUOTIENT 566
#define AE_DIVISOR 568
#define AE_FLAGS_WORD 574
#define AE_PART_FLAGS 575
#define AE_READY 576
#define AE_DRAIN 580

#define AE_PART_RELEASE 67 /* byte of a linked part: 1 lets it go */
#define AE_ANCHOR_TYPE 109
#define AE_UNFOLD_STEPS 90
#define AE_LOSSES_MOST 3
#define AE_EXT_FULL 56
#define AE_SHOULDER_X (-7680)
#define AE_SHOULDER_Y 10240

/* ROM tables between the routines. */
#define AE_STANCE_DELAYS 0x0008D784 /* words by selector 0..2 */
#define AE_PHASE_TIMES 0x0008D866   /* words by phase 0..3 */
#define AE_BEAT_TIMES 0x0008DAA4    /* bytes by index 0..6 */

#define PLAYER1_IN_GAME 0x004022E6 /* high byte of the word */
#define PLAYER2_IN_GAME 0x004022E8
#define PLAYERS_IN_PLAY 0x00404B11

#endif
