| Boss state: sweep until both fans are fired, then the pause after them
| on the same frame.
#include "boss_sweep.inc"

	jmp	fans

	.section .far,"ax"
fans:	tst.b	BS_REQUESTS(%a4)
	beq.s	1f
	jmp	BS_SWEEP_STEP
1:	move.l	#BS_FAN_B_PAUSE,BS_STATE(%a4)
	move.l	#BOSS_APPROACH_32,BOSS_MOVEMENT(%a4)
	moveq	#60,%d0
	sub.w	BS_DIFFICULTY,%d0
	move.w	%d0,BS_TIMER(%a4)
	jmp	BS_FAN_B_PAUSE
