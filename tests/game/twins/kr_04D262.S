| The hatch enemy opening its hatch while it slows; when the phase is over
| the open state takes over, its shot made ready.
#include "hatch.inc"

	jmp	opening

	.section .far,"ax"
opening:
	tst.w	HT_PHASE_TIMER(%a4)
	beq.s	1f
	EASE_Y	-832, 9
	jsr	HT_ANIMATE
	subq.w	#1,HT_PHASE_TIMER(%a4)
	jmp	HT_TAIL
1:	clr.w	HT_SHUT(%a4)
	clr.w	HT_SHOT_DONE(%a4)
	move.w	#HT_OPEN_FRAMES,HT_PHASE_TIMER(%a4)
	TO_STATE HT_OPEN
