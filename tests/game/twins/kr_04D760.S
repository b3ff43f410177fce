| The hatch animation: the frame by the counter, which then counts up
| (opening) or down (closing) and stops at its ends, 23 and 0.
#include "hatch.inc"

	jmp	animate

	.section .far,"ax"
animate:
	tst.w	HT_RUNNING(%a4)
	beq.s	9f
	move.w	HT_COUNT(%a4),%d0
	moveq	#3,%d1
	cmpi.w	#18,%d0
	bge.s	1f
	moveq	#2,%d1
	cmpi.w	#11,%d0
	bgt.s	1f
	moveq	#1,%d1
	cmpi.w	#5,%d0
	bgt.s	1f
	moveq	#0,%d1
1:	move.w	%d1,HT_FRAME(%a4)
	addq.w	#1,%d0
	tst.w	HT_CLOSING(%a4)
	beq.s	2f
	subq.w	#2,%d0
2:	move.w	%d0,HT_COUNT(%a4)
	bmi.s	3f
	cmpi.w	#HT_COUNT_END,%d0
	bne.s	9f
	clr.w	HT_RUNNING(%a4)
	move.w	#HT_COUNT_END - 1,HT_COUNT(%a4)
	rts
3:	clr.w	HT_RUNNING(%a4)
	clr.w	HT_COUNT(%a4)
9:	rts
