/* The smoke emitter and the path flyer's animation step as their twins and
   case generators see them: fields, puffs, sprites and globals, plain
   defines for both. */
#ifndef TVN_TWIN_SMOKE_H
#define TVN_TWIN_SMOKE_H

#include "tests/game/twins/pools.h"

#define SM_HIT_POINTS 54
#define PUFF_TIMER 96   /* word, signed */
#define PUFF_COUNT 112  /* word */
#define PUFF_PARITY 113 /* its low byte */
#define TRAIL_X 128     /* longs: the second part's position */
#define TRAIL_Y 132
#define TRAIL_Z 136
#define TRAIL_VX 140 /* and its velocity */
#define TRAIL_VY 144
#define TRAIL_VZ 148

#define SMOKE_PUFFING 0x0004AAF4
#define SMOKE_TRAILING 0x0004AB70
#define SMOKE_BODY 0x0004ABBC /* no entry of its own */
#define BODY_PUFF 14
#define TRAIL_PUFF 30
#define PUFF_SOUND 49

#define SMOKE_SPRITE 0x000C1078 /* body, and its copy on the ground layer */
#define SMOKE_TRAIL_SPRITE 0x000C10D8

#define RNG_WORD_1 0x004000F6 /* the first and second words of rng_state */
#define RNG_WORD_2 0x004000F8

#define ANIM_RECORD 160 /* the path flyer's animation record */
#define ANIM_COUNTER 160
#define ANIM_MODE 162
#define ANIM_FRAMES 164
#define ANIM_SPRITES 168
#define ANIM_DRAW 172

#endif
