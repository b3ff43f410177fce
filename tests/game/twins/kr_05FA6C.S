| The right wing at (x + 6656, y - 6144): as the left one, and its beam:
| after the 63 frames of the opening the beam is on, and from then on its
| column is drawn and, while it is wide enough, touches the players. A due
| gun shot is the interpreter's: the cases make none.
#include "hatch_carrier.inc"

	jmp	wing

	.section .far,"ax"
wing:
	moveq	#0,%d2
	move.w	HC_ATTR(%a4),%d3
	move.l	HC_POS_X(%a4),%d0
	addi.l	#6656,%d0
	move.l	HC_POS_Y(%a4),%d1
	subi.l	#6144,%d1
	lea	HC_RIGHT_WING,%a0
	tst.b	HC_WING_GUNS(%a4)
	bne.s	.Lnormal
	tst.b	HC_BEAM_REQUEST(%a4)
	bne.s	.Lbeam
.Lnormal:
	move.w	HC_RIGHT_FRAMES(%a4),%d5
	andi.w	#15,%d5
	addq.w	#1,HC_RIGHT_FRAMES(%a4)
	move.w	(HC_RIGHT_FRAMES_TABLE,%d5.w*2),%d5
	tst.b	HC_FOLDED(%a4)
	bne.s	.Lfolded
	move.l	HC_POS_Z(%a4),%d2
	beq.s	1f
	subi.l	#256,%d2
	jsr	EMIT_DEPTH
	bra.s	2f
1:	moveq	#0,%d2
	jsr	EMIT_FLAT_G
2:	rts
.Lfolded:
	andi.w	#15,%d5
	move.w	(HC_RIGHT_FOLDED,%d5.w*2),%d5
	bmi.s	3f
	jsr	EMIT_FLAT_G
3:	rts

.Lbeam:	tst.b	HC_BEAM_ON(%a4)
	bne.s	.Lon
	move.w	HC_RIGHT_OPEN(%a4),%d5
	cmpi.w	#63,%d5
	blt.s	4f
	move.b	#255,HC_BEAM_ON(%a4)
	rts
4:	addq.w	#1,HC_RIGHT_OPEN(%a4)
	cmpi.w	#48,%d5
	bge.s	5f
	move.w	(HC_RIGHT_OPENING,%d5.w*2),%d5
	bra.s	6f
5:	andi.w	#15,%d5
	move.w	(HC_RIGHT_LOOP,%d5.w*2),%d5
6:	bmi.s	7f
	lea	HC_RIGHT_WING,%a0
	jsr	EMIT_FLAT_G
	rts
7:	lea	HC_RIGHT_HIDDEN,%a0
	clr.w	%d5
	jsr	EMIT_FLAT_G_DEF
	rts

| The beam: the wing's frame with the beam's zoom, then the column above
| it, narrow or wide by the frame bit, then its touch.
.Lon:	addq.w	#1,HC_RIGHT_OPEN(%a4)
	move.l	%d0,HC_SCRATCH_X(%a4)
	move.l	%d1,HC_SCRATCH_Y(%a4)
	lea	HC_RIGHT_WING,%a0
	move.w	HC_RIGHT_OPEN(%a4),%d6
	lsr.w	#1,%d6
	andi.l	#1,%d6
	moveq	#4,%d5
	add.l	%d6,%d5
	move.w	%d6,HC_SCRATCH_ATTR(%a4)
	move.w	HC_BEAM_ZOOM(%a4),%d4
	jsr	EMIT_FLAT_G_AXIS
	subi.l	#8192,HC_SCRATCH_Y(%a4)
	move.l	HC_SCRATCH_X(%a4),%d0
	move.l	HC_SCRATCH_Y(%a4),%d1
	subi.l	#0x10000,%d1
	bpl.s	8f
	moveq	#0,%d4
8:	move.w	HC_ATTR(%a4),%d3
	move.w	HC_BEAM_ZOOM(%a4),%d4
	move.l	HC_POS_Z(%a4),%d2
	lea	HC_BEAM_NARROW,%a0
	tst.b	HC_SCRATCH_ATTR + 1(%a4)
	beq.s	9f
	lea	HC_BEAM_WIDE,%a0
9:	jsr	EMIT_FLAT_G_ZOOM
	tst.w	HC_SHOT_CANCEL
	bne.s	10f
	moveq	#0,%d0
	move.b	HC_BEAM_ZOOM(%a4),%d0
	move.l	HC_SCRATCH_X(%a4),%d2
	addi.l	#1024,%d2
	move.l	%d2,%d3
	move.l	#-0xC000,%d4
	move.l	HC_POS_Y(%a4),%d5
	subi.l	#6144,%d5
	move.l	#255,%d1
	sub.l	%d0,%d1
	cmpi.b	#192,%d0
	bcc.s	10f
	lsl.l	#3,%d1
	sub.l	%d1,%d2
	add.l	%d1,%d3
	jsr	HC_CONTACT
10:	rts
