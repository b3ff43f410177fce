| A sprite of an object in depth, projected onto the screen, with the zoom
| byte of its depth from the first depth table, drawn as a zoomed frame.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	DEPTH_PROJECT 1, DEPTH_ZOOM_TABLE, DRAW_ZOOMED_FRAME
	rts
