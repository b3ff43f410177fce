| The hatch enemy's rise: it brakes and drifts back, faster once moving
| toward positive y; past a speed of 255 the hatch starts opening.
#include "hatch.inc"

	jmp	rise

	.section .far,"ax"
rise:	move.l	HT_VEL_Y(%a4),%d0
	cmpi.l	#255,%d0
	bgt.s	2f
	tst.l	%d0
	bpl.s	1f
	EASE_Y	704, 6
	jmp	HT_TAIL
1:	EASE_Y	1216, 6
	jmp	HT_TAIL
2:	clr.w	HT_CLOSING(%a4)
	move.w	#1,HT_RUNNING(%a4)
	move.w	#HT_OPENING_FRAMES,HT_PHASE_TIMER(%a4)
	TO_STATE HT_OPENING
