| Zoomed definition: the zoom row of d4's low byte for both offsets.
#include "sprite.inc"

	jmp	zoomed			| the code does not fit before 0x032696

	.section .far,"ax"
zoomed:
	ZOOM_BOTH
	moveq	#0,%d0
	move.b	%d4,%d0
	ZOOM_ROW %a2
	jmp	0x032696
