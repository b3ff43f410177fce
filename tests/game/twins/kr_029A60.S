| A sprite at the screen position d0.w, d1.w, keyed by the depth divisor of
| d2, with the zoom word in d4, drawn as a zoomed frame through the frame
| table.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	DEPTH_PROJECT 0, ZOOM_FROM_D4, DRAW_ZOOMED_TABLE_FRAME
	rts
