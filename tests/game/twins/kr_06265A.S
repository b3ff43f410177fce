| Attack cycle reset: the counter down to a multiple of 80 (at least 80),
| copied to +610; the cycle's idle flag, frame and core frame cleared.
#include "hatch_carrier.inc"

	jmp	reset

	.section .far,"ax"
reset:
	move.w	HC_ATTACK_COUNT(%a4),%d0
	cmpi.w	#80,%d0
	bge.s	1f
	move.w	#80,%d0
1:	divu.w	#80,%d0
	mulu.w	#80,%d0
	move.w	%d0,HC_ATTACK_COUNT(%a4)
	move.w	%d0,HC_ATTACK_COPY(%a4)
	clr.w	HC_IDLE(%a4)
	clr.w	HC_CORE_FRAME(%a4)
	rts
