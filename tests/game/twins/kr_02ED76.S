| A sprite at a screen position worked out by the caller, keyed by d2.w,
| with no zoom (d4 cleared), drawn as the draw routine at 0x032542.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	DEPTH_EMIT DRAW_AT_032542, ZOOM_CLEARED
	rts
