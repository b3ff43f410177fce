| The path flyer's steep climb: ten frames fast along its course, then the
| climb.
#include "flyer.inc"

	jmp	steep

	.section .far,"ax"
steep:	subq.w	#1,FL_TIMER(%a4)
	bmi.s	1f
	jsr	FL_ANIMATE
	move.w	#640,%d1
	jmp	PF_CLIMB_STEP
1:	TO_STATE PF_CLIMB
