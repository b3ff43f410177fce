| The side fighter's aim: the dive's y velocity and x speed toward its
| target, then the dive's first frame. An alert is the interpreter's.
#include "fighter.inc"

	jmp	aim

	.section .far,"ax"
aim:	tst.b	SF_ALERT(%a4)
	bne.s	alert
	move.l	#256,SF_DIVE_VY(%a4)
	move.l	#SF_DIVE,OBJ_STATE(%a4)
	move.w	#14,SF_TIMER(%a4)
	clr.w	SF_POSE(%a4)
	movea.l	SF_TARGET(%a4),%a1
	move.l	PLAYER_POS_X(%a1),%d0
	sub.l	OBJ_POS_X(%a4),%d0
	asr.l	#7,%d0
	move.l	%d0,SF_SIDE_SPEED(%a4)
	jmp	SF_DIVE
alert:	illegal
