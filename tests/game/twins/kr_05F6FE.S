| The left wing at (x - 6656, y - 6144): its frame loop, in depth above the
| plane or on the flat list on it, or folded; or its beam opening while the
| beam is asked for and the guns are off. A due gun shot, a beam already on
| and the end of the opening are the interpreter's: the cases make none.
#include "hatch_carrier.inc"

	jmp	wing

	.section .far,"ax"
wing:
	moveq	#0,%d2
	move.w	HC_ATTR(%a4),%d3
	move.l	HC_POS_X(%a4),%d0
	subi.l	#6656,%d0
	move.l	HC_POS_Y(%a4),%d1
	subi.l	#6144,%d1
	lea	HC_LEFT_WING,%a0
	tst.b	HC_WING_GUNS(%a4)
	bne.s	.Lnormal
	tst.b	HC_BEAM_REQUEST(%a4)
	bne.s	.Lopening
.Lnormal:
	move.w	HC_LEFT_FRAMES(%a4),%d5
	andi.w	#15,%d5
	addq.w	#1,HC_LEFT_FRAMES(%a4)
	tst.b	HC_FOLDED(%a4)
	bne.s	.Lfolded
	move.w	(HC_LEFT_FRAMES_TABLE,%d5.w*2),%d5
	move.l	HC_POS_Z(%a4),%d2
	beq.s	1f
	subi.l	#256,%d2
	jsr	EMIT_DEPTH
	bra.s	2f
1:	moveq	#0,%d2
	jsr	EMIT_FLAT_G
2:	rts
.Lfolded:
	move.w	(HC_LEFT_FOLDED,%d5.w*2),%d5
	bmi.s	3f
	jsr	EMIT_FLAT_G
3:	rts
.Lopening:
	move.w	HC_LEFT_OPEN(%a4),%d5
	addq.w	#1,HC_LEFT_OPEN(%a4)
	cmpi.w	#48,%d5
	bge.s	4f
	move.w	(HC_LEFT_OPENING,%d5.w*2),%d5
	bra.s	5f
4:	andi.w	#15,%d5
	move.w	(HC_LEFT_LOOP,%d5.w*2),%d5
5:	bmi.s	6f
	lea	HC_LEFT_WING,%a0
	jsr	EMIT_FLAT_G
	rts
6:	lea	HC_LEFT_HIDDEN,%a0
	clr.w	%d5
	jsr	EMIT_FLAT_G_DEF
	rts
