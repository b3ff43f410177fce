| A sprite of an object in depth, projected onto the screen, with no zoom
| (d4 cleared), drawn as a zoomed definition.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	DEPTH_PROJECT 1, ZOOM_CLEARED, DRAW_ZOOMED_DEFINITION
	rts
