| The lasers locked through the area at a0 aim at the screen point
| (d0.w, d1.w) and at d5-d7.
#include "locks.inc"

	jmp	aim

	.section .far,"ax"
aim:	move.w	%d1,-(%sp)
	move.w	%d0,-(%sp)
	AIM_BOTH AIM_FROM_STACK
	addq.l	#4,%sp
	rts
