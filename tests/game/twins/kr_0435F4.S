| Boss state: wait out the timer, then the gun launch on the same frame.
#include "boss_sweep.inc"

	jmp	wait

	.section .far,"ax"
wait:	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	BS_MONITOR
1:	move.l	#BS_LAUNCH,BS_STATE(%a4)
	jmp	BS_LAUNCH
