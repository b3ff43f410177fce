| Boss state: sweep until the timer runs out, then request fan B from both
| shoulders.
#include "boss_sweep.inc"

	jmp	wait

	.section .far,"ax"
wait:	subq.w	#1,BS_TIMER(%a4)
	bpl.s	1f
	move.l	#BS_FAN_B,BS_STATE(%a4)
	move.b	#0x30,BS_REQUESTS(%a4)
1:	jmp	BS_SWEEP_STEP
