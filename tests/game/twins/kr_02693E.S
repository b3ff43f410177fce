| Power-down: both levels a step down, not below 0, the sub-count cleared
| and the power-down timer started at 4 to 67 frames.
#include "ship.h"

	jmp	down

	.section .far,"ax"
down:
	clr.b	PL_SHOT_LEVEL + 1(%a4)
	subq.b	#1,PL_SHOT_LEVEL(%a4)
	bpl.s	1f
	clr.b	PL_SHOT_LEVEL(%a4)
1:	subq.w	#1,PL_LASER_LEVEL(%a4)
	bpl.s	2f
	clr.w	PL_LASER_LEVEL(%a4)
2:	moveq	#63,%d0
	and.w	RNG_STATE_WORD,%d0
	addq.w	#4,%d0
	move.w	%d0,PL_POWER_DOWN(%a4)
	rts
