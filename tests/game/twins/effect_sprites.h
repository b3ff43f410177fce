/* The effect sprites as their twins and case generators see them: fields,
   kinds, frame tables and sprites, plain defines for both. */
#ifndef TVN_TWIN_EFFECT_SPRITES_H
#define TVN_TWIN_EFFECT_SPRITES_H

#include "tests/game/twins/pools.h"

#define EFFECT_KIND 66
#define ANIM_TIMER 96 /* kinds 0-2 */
#define ANIM_FRAME 98
#define ANIM_SPRITE 100
#define ANIM_TABLE 104
#define STILL_FRAME 52 /* kinds 3, 4, 6 */
#define STILL_SPRITE 64
#define STILL_ZOOM 68
#define STILL_EMITTER 96
#define ES_LAYER_X 72
#define ES_LAYER_Y 74

#define ES_RNG 0x004000F6 /* the top byte and word of rng_state */
#define ES_CAMERA_DY 0x004056AC

#define EFFECT_ANIMATING 0x0004BB04
#define EFFECT_STILL 0x0004BC7A
#define STILL_DRAW 0x0002A9D4

#define ANIM_TABLE_0 0x0004BA5E
#define ANIM_TABLE_1 0x0004BA9A
#define ANIM_TABLE_2 0x0004BADA
#define ANIM_SPRITE_0 0x000C4DE0
#define ANIM_SPRITE_1 0x000C4E10
#define ANIM_SPRITE_2 0x000C4E4C
#define STILL_A 0x000C564A
#define STILL_B 0x000C565C

#endif
