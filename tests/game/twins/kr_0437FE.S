| Boss state: the pause after the volleys, sweeping; then the end of the
| attack.
#include "boss_sweep.inc"

	jmp	pause

	.section .far,"ax"
pause:	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	BS_SWEEP_STEP
1:	END_OF_ATTACK
