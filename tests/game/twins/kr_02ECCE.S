| A sprite at a screen position worked out by the caller, keyed by d2.w,
| with the zoom word in d4, drawn as a zoomed frame.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	DEPTH_EMIT DRAW_ZOOMED_FRAME, ZOOM_FROM_D4
	rts
