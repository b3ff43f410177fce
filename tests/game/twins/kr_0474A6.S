| The left arm's set-up: present with full hit points, its body routine,
| no flash, not let go, no velocity and no lasers locked. d0 := 0.
#include "arms.inc"

	jmp	setup

	.section .far,"ax"
setup:	move.l	#ARM_BODY_LEFT,ARM_LEFT+PART_ROUTINE(%a4)
	move.w	#ARM_PRESENT,ARM_LEFT+PART_STATUS(%a4)
	move.w	#ARM_HIT_POINTS,ARM_LEFT+PART_HP(%a4)
	move.w	#-1,ARM_LEFT+PART_FLASH(%a4)
	clr.b	ARM_LEFT+ARM_BYTE(%a4)
	clr.b	ARM_LEFT+ARM_RELEASED(%a4)
	clr.l	ARM_LEFT+ARM_VEL(%a4)
	clr.l	ARM_LEFT+ARM_VEL+4(%a4)
	clr.l	ARM_LEFT+ARM_VEL+8(%a4)
	clr.l	ARM_LEFT+ARM_LOCKS(%a4)
	moveq	#0,%d0
	rts
