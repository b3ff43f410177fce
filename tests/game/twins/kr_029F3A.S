| A sprite of an object in depth, projected onto the screen, with the zoom
| word in d4, drawn as a zoomed definition.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	DEPTH_PROJECT 1, ZOOM_FROM_D4, DRAW_ZOOMED_DEFINITION
	rts
