| A sprite at a screen position worked out by the caller, keyed by d2.w,
| with the zoom word in d4, drawn as the draw routine at 0x032422.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	DEPTH_EMIT DRAW_AT_032422, ZOOM_FROM_D4
	rts
