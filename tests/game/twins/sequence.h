/* The explosion sequence's record, its script and its transforms, as their
   twins and case generators see them: plain defines for both. */
#ifndef TVN_TWIN_SEQUENCE_H
#define TVN_TWIN_SEQUENCE_H

#include "camera.h"

#define SEQUENCE_TYPE 0
#define SEQUENCE_STATE 4
#define SEQUENCE_PARAM 64  /* long: its high word goes to every piece */
#define SEQUENCE_SCROLLS 66 /* byte: non-zero picks the transforms that take the scroll out */
#define SEQUENCE_MIRROR 67  /* byte: bits 0-1 pick the transform */
#define SEQUENCE_ORIGIN 96 /* long: the reference position's x, y, z */
#define SEQUENCE_SCRIPT 100 /* long: the next item */
#define SEQUENCE_WAIT 104   /* byte */
#define SEQUENCE_TRANSFORM 108 /* long */

#define SEQUENCE_FRAME 0x0003BB10
#define TRANSFORMS_PLAIN 0x0003BAA6 /* ROM: four word distances each */
#define TRANSFORMS_SCROLL 0x0003BAAE
#define SEQUENCE_COMMAND 255
#define PIECE_BYTES 16

/* The transforms: which of x and y they mirror, whether they take the
   scroll out. */
#define KEEP_BOTH 0x0003BB90
#define MIRROR_X 0x0003BB68
#define MIRROR_Y 0x0003BB6E
#define MIRROR_BOTH 0x0003BB5E
#define SCROLL_KEEP_BOTH 0x0003BB88
#define SCROLL_MIRROR_X 0x0003BB7E
#define SCROLL_MIRROR_Y 0x0003BB84
#define SCROLL_MIRROR_BOTH 0x0003BB74

#define EFFECTS 0x0041C608 /* 48 records of 128 bytes */
#define EFFECT_BYTES 128
#define EFFECT_COUNT 48
#define EFFECT_TOGGLE 0x0040E20D
#define EFFECT_HANDLERS 0x000394B4 /* ROM: state routine long by type */
#define ALLOCATE_EFFECT 0x0003A606

#endif
