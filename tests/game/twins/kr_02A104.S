| A point onto layer 1: x in d0 (relative to the camera) and y in d1 less
| the layer's y origin, each divided by the layer's scale unless it is 0;
| d2.w := the scale, d4.b := the zoom byte of that divisor.
#include "emitter_lists.h"

	move.w	LAYER_1_BLOCK + LAYER_SCALE,%d2
	beq.s	1f
	divs.w	%d2,%d0
	sub.l	LAYER_1_BLOCK + LAYER_ORIGIN_Y,%d1
	divs.w	%d2,%d1
	bra.s	2f
1:	sub.l	LAYER_1_BLOCK + LAYER_ORIGIN_Y,%d1
2:	move.b	(DEPTH_ZOOM_TABLE,%d2.w),%d4
	rts
