/* The pitching flyer (dives up from below the players' plane, turns back and
   levels out) as its twins and case generators see it: plain defines for
   both. */
#ifndef TVN_TWIN_PITCH_FLYER_H
#define TVN_TWIN_PITCH_FLYER_H

#define PF_EXTENT_X 96   /* longs: half sizes of the visibility box */
#define PF_EXTENT_Y 100
#define PF_SWING_STEP 104 /* word */
#define PF_SWING_LOW 108  /* byte */
#define PF_SWING_HIGH 109 /* byte */
#define PF_SPEED 116      /* long; its low word scales the course vector */
#define PF_SPEED_WORD 118
#define PF_LOCKED 120     /* word */
#define PF_GLIDE 122      /* byte: glide frames left */
#define PF_PITCH 124      /* word; its high byte the pitch */
#define PF_COURSE 126     /* word; its high byte the course */
#define PF_CLEARED 128    /* word */
#define PF_ANIM 368       /* the companion's animation record */

#define PF_SPAWN_COURSE 65 /* byte */
#define PF_SPAWN_GLIDE 66  /* byte */

#define PF_SPRITES 0x000C24F2    /* 16 pitch rows of 16 courses */
#define PF_RADII 0x0005B1EA      /* words by pitch row: the companion's radius */
#define GROUND_SCROLL_DY 0x004056B4

/* The state routines. */
#define PF_START 0x0005A938
#define PF_GLIDE_STATE 0x0005A9C6
#define PF_PULL_UP 0x0005AA3A
#define PF_TURN 0x0005AAE4
#define PF_CLOSING 0x0005ABA0
#define PF_LEVEL_OUT 0x0005AC92
#define PF_BOX_TEST 0x0005B18A
#define PF_DRAW 0x0005B1AA

#endif
