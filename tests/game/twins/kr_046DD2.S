| The left shoulder's fall: slowing down and moving until the timer runs
| out, when it is gone.
#define SHOULDER_RIGHT 0
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	subq.w	#1,TIMER(%a4)
	bpl	1f
	clr.w	STATUS(%a4)
	rts
1:	DECAY_MOVE
	bra	body_hits
	BODY_ENTRIES
