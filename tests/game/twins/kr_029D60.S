| A sprite of an object in depth, projected onto the screen, with the zoom
| byte of its depth from the second depth table, drawn as a zoomed frame
| through the frame table.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	DEPTH_PROJECT 1, DEPTH_ZOOM_TABLE_2, DRAW_ZOOMED_TABLE_FRAME
	rts
