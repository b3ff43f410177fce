| Boss state: the sweep; when its time is up both bursts are requested.
#include "boss_sweep.inc"

	jmp	sweep

	.section .far,"ax"
sweep:	subq.w	#1,BS_TIMER(%a4)
	bpl.s	1f
	move.l	#BS_BURSTS,BS_STATE(%a4)
	move.b	#3,BS_REQUESTS(%a4)
1:	jmp	BS_SWEEP_STEP
