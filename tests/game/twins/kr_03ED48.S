| The reversal: aim and turn until the flyer moves down the screen again,
| then speed up by half.
#include "gunflyer_states.inc"

	jmp	reverse

	.section .far,"ax"
reverse:
	tst.l	GF_VEL_Y(%a4)
	bmi.s	1f
	move.l	#GF_CLIMB,GF_STATE(%a4)
	move.l	GF_SPEED(%a4),%d0
	asr.l	#1,%d0
	add.l	%d0,GF_SPEED(%a4)
1:	jsr	GF_GUN_AIM
	jmp	GF_TURN_TAIL
