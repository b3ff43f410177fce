| Zoomed frame through the frame table: the definition of frame d6 lies at
| a1 plus the table's offset. One zoom row for both offsets, found from d0
| with its low byte replaced by the zoom byte: the bits above it that the
| last draw routine left shift into the row address.
#include "sprite.inc"

	jmp	zoomed			| the code does not fit before 0x0325E4

	.section .far,"ax"
zoomed:
	move.b	%d4,%d0
	lsl.w	#6,%d0
	andi.l	#0xFFFF,%d0
	lea	ZOOM_ROWS,%a2
	adda.l	%d0,%a2
	ZOOM_BOTH
	adda.w	(FRAME_TABLE,%d6.w*2),%a1
	ZOOMED_POSITION %a2, %a2
	move.l	(%a1)+,%d0
	jmp	FRAME_DATA
