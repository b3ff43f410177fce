| Direction only between two points given as 24.8 longs; from size index
| 16 up D1 is left at half the scale.
#include "direction.inc"

	jmp	direction		| the quadrant tables follow at 0x00AFFE

	.section .far,"ax"
direction:
	LOOKUP_ENTER
	DIFFERENCES_LONG
	ENTRY	.Lfar
	QUADRANT_TABLE 0x0000AFFE, 0x0000B1DC, 0x0000B3F2, 0x0000B5EE
	move.w	(%a1,%d5.w*2),%d0
	DIRECTION
	cmpi.w	#16,%d5
	bcs.s	1f
	moveq	#1,%d1
	lsl.l	%d6,%d1
1:	LOOKUP_LEAVE
.Lfar:	FAR_APART_RESULT
