| The right shoulder's set-up: present with its starting hit points, its
| body routine, attached, idle, unlocked, at rest below the body; d0 := 0.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	init

	.section .far,"ax"
init:	move.l	#BODY,ROUTINE(%a4)
	move.w	#-1,STATUS(%a4)
	move.w	#SH_START_HP,HP(%a4)
	move.w	#-1,FLASH(%a4)
	clr.b	WRECKED(%a4)
	clr.b	RELEASED(%a4)
	clr.l	VEL(%a4)
	clr.l	VEL_Y(%a4)
	clr.l	VEL_Z(%a4)
	clr.l	LOCKS(%a4)
	move.l	#SH_REST_OFFSET,Y_OFFSET(%a4)
	moveq	#0,%d0
	rts
