| One frame: frame d6 of the frame-pointer list that follows the offsets at
| a1. Unzoomed here; zoomed at 0x03247C, through the row of d4's low byte.
#include "sprite.inc"

	OFFSET_SCALED
	POSITION_FIRST
	OFFSET_SCALED
	POSITION_SECOND
	moveq	#0,%d4
	move.l	(%a1,%d6.w*4),%d0
	jmp	FRAME_DATA

	.org	DRAW_ZOOMED_FRAME - DRAW_ONE_FRAME
	jmp	zoomed			| it does not fit before 0x0324DC

	.section .far,"ax"
zoomed:
	ZOOM_ONE_ROW
	ZOOMED_POSITION %a2, %a2
	move.l	(%a1,%d6.w*4),%d0
	jmp	FRAME_DATA
