| The spinner's spin (a4): it turns toward its spin side at a rate that
| falls by 232 a frame, braking, until its count runs out; then it aims.
#include "spinner.inc"

	jmp	spin

	.section .far,"ax"
spin:	tst.w	SP_STEER_COUNT(%a4)
	bpl.s	1f
	jsr	SP_TAKE_AIM
	move.l	#SP_AIMING,OBJ_STATE(%a4)
	rts
1:	SPIN_TURN
	DAMP	OBJ_VEL_X, OBJ_POS_X, more
	DAMP	OBJ_VEL_Y, OBJ_POS_Y, more
	subq.w	#1,SP_STEER_COUNT(%a4)
	subi.w	#232,SP_SPIN_RATE(%a4)
	jmp	SP_BODY
