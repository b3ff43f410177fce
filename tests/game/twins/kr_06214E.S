| Damage colours: the colour row by hit points (a row per 716, the last
| row below 716, nothing above twenty rows' worth), queued as 15 colours
| at palette position 4.
#include "hatch_carrier.inc"

	jmp	colours

	.section .far,"ax"
colours:
	moveq	#20,%d7
	move.w	HC_HIT_POINTS(%a4),%d6
	bmi.s	9f
	cmpi.w	#716,%d6
	bge.s	1f
	move.l	#285,%d7
	lea	HC_LAST_ROW,%a0
	bra.s	2f
1:	andi.l	#0x7FFF,%d6
	divu.w	#716,%d6
	cmpi.w	#20,%d6
	bhi.s	9f
	moveq	#20,%d7
	sub.w	%d6,%d7
	mulu.w	#15,%d7
	lea	HC_COLOUR_ROWS,%a0
	adda.l	%d7,%a0
	adda.l	%d7,%a0
2:	move.l	%a0,HC_COLOUR_ROW(%a4)
	move.w	#4,%d0
	move.w	#14,%d1
	jsr	HC_PALETTE_COPY
9:	rts
