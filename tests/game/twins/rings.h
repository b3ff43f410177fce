/* The two rings of eight members a large enemy carries, as their twin and
   case generator see them: plain defines for both. */
#ifndef TVN_TWIN_RINGS_H
#define TVN_TWIN_RINGS_H

#define RG_ZOOM 68         /* word: waiting members scaled by 256 - this */
#define RG_ATTR 70
#define RG_ANGLE_OUTER 176 /* words, 11 bits */
#define RG_ANGLE_INNER 178
#define RG_SPIN 288        /* word, signed */
#define RG_CENTRE_OUTER 316 /* words x, y */
#define RG_CENTRE_INNER 320
#define RG_INNER_RADIUS 336
#define RG_OUTER 352       /* 8 members of 16 bytes */
#define RG_INNER 480
#define RG_LEFT 632        /* word: members that have left */
#define RG_LEFT_DEPTH 648  /* long */
#define RG_LEFT_X 652      /* words */
#define RG_LEFT_Y 654
#define RG_LEFT_ATTR 656
#define RG_LEFT_ZOOM 738
#define RG_LAST_ZOOM 758
#define RG_OUTER_RADIUS 760
#define RG_COUNTER_1 762
#define RG_COUNTER_2 764

/* A member. */
#define RM_FRAME 0   /* word 0..63 */
#define RM_TIMER 2   /* word: 0 = launched */
#define RM_GROWTH 4  /* word */
#define RM_GONE 6    /* byte: 255 = left */
#define RM_SPEED 8   /* long: depth speed */
#define RM_DEPTH 12  /* long: depth offset */
#define RM_BYTES 16

#define RG_SPRITES_OUTER 0x000C1CE6
#define RG_SPRITES_INNER 0x000C1E66
#define RG_SOUND 49
#define RG_EFFECT_TYPE 30
#define RG_ENEMY_TYPE 62
#define RG_LEAVE_DEPTH 0x4000
#define ENEMY_SHOT_CANCEL 0x0040231C

#endif
