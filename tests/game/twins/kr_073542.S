| Command list: when the delay runs out, the next block's commands set the
| parts' frames and offsets; the end block holds the list where it is.
#include "scripted.h"

	subq.w	#1,SC_DELAY(%a4)
	bpl	.Ldone
	movea.l	SC_LIST(%a4),%a1
	move.w	(%a1),SC_DELAY(%a4)
	bmi	.Lend
	movea.l	2(%a1),%a0
	addq.l	#6,%a1
	move.l	%a1,SC_LIST(%a4)
.Lnext:	move.w	(%a0)+,%d0
	bmi.s	.Lblock_done
	move.w	(%a0)+,%d1
	moveq	#0,%d2
	move.w	(%a0)+,%d2
	moveq	#0,%d3
	move.w	(%a0)+,%d3
	cmpi.w	#10,%d0
	bhi.s	.Lnext			| no such part
	cmpi.w	#5,%d0
	bcc.s	.Lsmall
	lsl.w	#5,%d0
	lea	SC_PARTS(%a4,%d0.w),%a2
	lsr.w	#5,%d0
	cmpi.w	#3,%d0
	bcs.s	1f
	tst.w	SC_P_STATE(%a2)		| parts 3 and 4: destroyed ones ignore it
	bmi.s	.Lnext
1:	move.w	%d2,SC_P_OX(%a2)
	move.w	%d3,SC_P_OY(%a2)
	tst.w	SC_P_STATE(%a2)
	bmi.s	2f
	move.w	%d1,SC_P_FRAME(%a2)
	bra.s	.Lnext
2:	tst.w	%d0			| destroyed: part 0 keeps its frame,
	beq.s	.Lnext
	move.w	%d1,SC_P_FRAME(%a2)	| parts 1 and 2 show the wreck
	addq.w	#7,SC_P_FRAME(%a2)
	bra.s	.Lnext
.Lsmall:
	subq.w	#5,%d0
	lsl.w	#4,%d0
	lea	SC_SMALL(%a4,%d0.w),%a2
	move.w	%d1,SC_S_FRAME(%a2)
	cmpi.w	#2 * SC_SMALL_SIZE,%d0	| part 7 has no offsets
	beq.s	.Lnext
	move.w	%d2,SC_S_OX(%a2)
	move.w	%d3,SC_S_OY(%a2)
	bra.s	.Lnext
.Lblock_done:
	moveq	#0,%d0
	rts
.Lend:	moveq	#0,%d0
	move.b	1(%a1),%d0
	addq.l	#2,%a1
.Ldone:	rts
