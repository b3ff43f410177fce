| Standing up out of the ground over 128 phase steps while sliding along y,
| then the take-off: heading up the screen at its speed, freed once it
| leaves the lock box.
#include "gunflyer_states.inc"

	addq.b	#1,GF_PHASE(%a4)
	bpl.s	rise
	clr.b	GF_EFFECT_ON(%a4)
	move.l	#GF_TAKE_OFF,GF_STATE(%a4)
	st	GF_FREE_OUTSIDE(%a4)
	move.w	#0xC000,GF_HEADING(%a4)
	move.w	#0xC000,GF_COURSE(%a4)
	move.b	#128,GF_PHASE(%a4)
	move.l	GF_SPEED(%a4),%d0
	sub.l	%d0,GF_POS_Y(%a4)
	neg.l	%d0
	move.l	%d0,GF_VEL_Y(%a4)
	jmp	GF_DRAW_IN_AIR

rise:	tst.b	GF_SIDE(%a4)
	bne.s	1f
	cmpi.l	#0x8000,GF_POS_Z(%a4)
	bhi.s	slide
	addi.l	#64,GF_POS_Z(%a4)
	bra.s	slide
1:	move.l	GF_VEL_Z(%a4),%d0
	move.l	GF_POS_Z(%a4),%d1
	subi.l	#0x6000,%d1
	bpl.s	2f
	move.l	%d0,%d1
	subi.l	#1024,%d1
	bmi.s	3f
	add.l	%d0,GF_POS_Z(%a4)
	bra.s	slide
3:	moveq	#64,%d1
	add.l	%d1,%d0
	move.l	%d0,GF_VEL_Z(%a4)
2:	tst.l	%d0
	ble.s	slide
	moveq	#-64,%d1
	add.l	%d1,%d0
	move.l	%d0,GF_VEL_Z(%a4)
	add.l	%d0,GF_POS_Z(%a4)
slide:	move.l	GF_VEL_Y(%a4),%d0
	add.l	GF_SPEED(%a4),%d0
	neg.l	%d0
	asr.l	#5,%d0
	add.l	GF_VEL_Y(%a4),%d0
	move.l	%d0,GF_VEL_Y(%a4)
	add.l	%d0,GF_POS_Y(%a4)
	jmp	GF_DRAW_NEAR_GROUND
