| Frame through the frame table, zoomed along each axis: the definition of
| frame d6 at a1 plus the table's offset, its first offset through the row
| of d4's low byte, the second through its high byte's.
#include "sprite.inc"

	jmp	zoomed			| the code does not fit before 0x032652

	.section .far,"ax"
zoomed:
	adda.w	(FRAME_TABLE,%d6.w*2),%a1
	ZOOM_ROWS_EACH
	ZOOMED_POSITION %a2, %a3
	move.l	(%a1)+,%d0
	jmp	FRAME_DATA
