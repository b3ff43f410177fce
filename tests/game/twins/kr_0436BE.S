| Boss state: sweep until the bursts are over, then the short sweep on the
| same frame.
#include "boss_sweep.inc"

	jmp	bursts

	.section .far,"ax"
bursts:	tst.b	BS_REQUESTS(%a4)
	beq.s	1f
	jmp	BS_SWEEP_STEP
1:	move.l	#BS_SHORT_SWEEP,BS_STATE(%a4)
	moveq	#16,%d0
	sub.w	BS_DIFFICULTY,%d0
	move.w	%d0,BS_TIMER(%a4)
	jmp	BS_SHORT_SWEEP
