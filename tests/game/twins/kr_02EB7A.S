| A sprite at a screen position worked out by the caller, keyed by d2.w,
| with no zoom (d4 cleared), drawn as a group of definitions.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	DEPTH_EMIT DRAW_DEFINITION_GROUP, ZOOM_CLEARED
	rts
