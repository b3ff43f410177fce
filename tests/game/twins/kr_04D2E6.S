| The hatch enemy closing its hatch while it slows; once closed it leaves.
#include "hatch.inc"

	jmp	closing

	.section .far,"ax"
closing:
	tst.w	HT_RUNNING(%a4)
	beq.s	1f
	EASE_Y	-832, 8
	jsr	HT_ANIMATE
	jmp	HT_TAIL
1:	TO_STATE HT_LEAVING
