| The path flyer's lift-off: six frames of animation in place, then the
| steep climb toward a random course.
#include "flyer.inc"

	jmp	lift_off

	.section .far,"ax"
lift_off:
	subq.w	#1,FL_TIMER(%a4)
	bmi.s	1f
	jsr	FL_ANIMATE
	jmp	PF_TAIL
1:	moveq	#31,%d0
	and.b	FL_RNG,%d0
	addi.b	#48,%d0
	move.b	%d0,FL_COURSE_TARGET(%a4)
	move.w	#10,FL_TIMER(%a4)
	TO_STATE PF_STEEP
