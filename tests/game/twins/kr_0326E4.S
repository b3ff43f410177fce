| Definition zoomed along each axis: the row of d4's low byte for the first
| offset, of its high byte for the second.
#include "sprite.inc"

	jmp	zoomed			| the code does not fit before 0x0326FA

	.section .far,"ax"
zoomed:
	moveq	#0,%d0
	move.b	%d4,%d0
	ZOOM_ROW %a2
	moveq	#0,%d0
	move.w	%d4,%d0
	lsr.w	#8,%d0
	ZOOM_ROW %a3
	jmp	0x0326FA
