| Aiming: the flyer slows while its gun turns to the target; once aimed the
| firing run starts, its clock at 0.
#include "gunflyer.inc"

	jmp	aiming

	.section .far,"ax"
aiming:	jsr	GF_GUN_AIM
	tst.b	%d7
	beq.s	1f
	move.l	#GF_FIRING,GF_STATE(%a4)
	clr.w	GF_FIRE_CLOCK(%a4)
1:	SLOW_DOWN
	jmp	GF_COMMON_UPDATE
