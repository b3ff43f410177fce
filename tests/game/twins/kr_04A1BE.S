| The path flyer waiting on the ground: once its screen line is reached,
| unless a laser has been locked on it, it lifts off. D0's bits 8-15 come
| in as the caller left them and take part in the line test.
#include "flyer.inc"

	jmp	wait

	.section .far,"ax"
wait:	tst.b	FL_LOCK_SEEN(%a4)
	bne.s	1f
	move.b	FL_LIFT_LINE(%a4),%d0
	sub.w	FL_SCREEN_Y(%a4),%d0
	bmi.s	1f
	clr.l	FL_VEL_X(%a4)
	move.l	FL_SCROLL_DY,FL_VEL_Y(%a4)
	move.l	#PF_LIFT_DEPTH,FL_POS_Z(%a4)
	move.w	#6,FL_TIMER(%a4)
	TO_STATE PF_LIFT_OFF
1:	jmp	PF_TAIL
