| Definition zoomed along each axis: the row of d4's low byte for the first
| offset, of its high byte for the second.
#include "sprite.inc"

	jmp	zoomed			| the code does not fit before 0x0326FA

	.section .far,"ax"
zoomed:
	ZOOM_ROWS_EACH
	jmp	0x0326FA
