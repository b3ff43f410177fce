| The spinner's aim (a4): it spins on at its last rate until its heading
| is within 4 of the aim, then thrusts with the dash's sound and dashes.
#include "sound.inc"
#include "spinner.inc"

	jmp	aim

	.section .far,"ax"
aim:	move.b	SP_AIM(%a4),%d0
	sub.b	OBJ_HEADING(%a4),%d0
	bpl.s	1f
	neg.b	%d0
1:	cmpi.b	#4,%d0
	bls.s	2f
	SPIN_TURN
	DAMP	OBJ_VEL_X, OBJ_POS_X
	DAMP	OBJ_VEL_Y, OBJ_POS_Y
	jmp	SP_BODY
2:	move.w	#-1,SP_TURN_COUNT(%a4)
	SOUND	SP_SOUND_DASH
	move.l	#SP_DASH,OBJ_STATE(%a4)
	jmp	SP_DASH

	GATE_ROUTINE
