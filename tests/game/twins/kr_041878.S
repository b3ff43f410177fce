| The spinner's puffs (a4): every second frame a puff into the first free
| slot, behind it and drifting back (long, and the steering over, once
| the heading is within 2 of the aim); then every live puff moves.
#include "spinner.inc"

	jmp	puffs

	.section .far,"ax"
puffs:	move.b	SP_TRAIL_GATE(%a4),%d0
	ble.s	move
	clr.w	SP_TRAIL_GATE(%a4)
	lea	SP_TRAIL(%a4),%a2
	moveq	#SP_PUFFS - 1,%d7
1:	tst.w	PUFF_STATE(%a2)
	beq.s	2f
	lea	PUFF_BYTES(%a2),%a2
	dbf	%d7,1b
	bra.s	move
2:	move.w	#1,PUFF_STATE(%a2)
	move.w	#6,PUFF_FRAMES(%a2)
	move.b	OBJ_HEADING(%a4),%d0
	sub.b	SP_AIM(%a4),%d0
	bpl.s	3f
	neg.b	%d0
3:	cmpi.b	#2,%d0
	bgt.s	4f
	move.w	#-1,SP_STEER_COUNT(%a4)
4:	tst.w	SP_STEER_COUNT(%a4)
	bpl.s	5f
	move.w	#2,PUFF_STATE(%a2)
	move.w	#10,PUFF_FRAMES(%a2)
5:	jsr	SP_PLACE_PUFF
	move.l	OBJ_VEL_X(%a4),%d0
	move.l	OBJ_VEL_Y(%a4),%d1
	asr.l	#2,%d0
	asr.l	#2,%d1
	tst.w	SP_TURN_COUNT(%a4)
	bpl.s	6f
	lsl.l	#2,%d0
	lsl.l	#2,%d1
6:	neg.l	%d0
	neg.l	%d1
	move.l	%d0,PUFF_VX(%a2)
	move.l	%d1,PUFF_VY(%a2)
move:	MOVE_PUFFS
	tst.w	SP_TRAIL_GATE(%a4)
	bmi.s	7f
	addi.w	#128,SP_TRAIL_GATE(%a4)
7:	rts
