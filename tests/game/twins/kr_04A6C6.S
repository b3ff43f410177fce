| The homing flyer leaving: its course turns toward the exit course, fast
| once it is nearly there, and the velocity eases along it. Behind it the
| move step of the homing flyer's states.
#include "flyer.inc"

	jmp	leave
	.org	HF_MOVE - HF_LEAVE
	jmp	move			| the run and goal tables follow at 0x04A726

	.section .far,"ax"
| Off the screen the flyer leaves through the tail's code of its own.
leave:	TURN_TO	FL_COURSE, 2048, FL_COURSE_TARGET(%a4)
	move.b	FL_COURSE_TARGET(%a4),%d0
	sub.b	FL_COURSE(%a4),%d0
	addq.b	#2,%d0
	move.w	#1536,%d4
	cmpi.b	#4,%d0
	bls.s	1f
	move.w	#384,%d4
1:	STEER	FL_COURSE, %d4, 5
move:	MOVE_XY
	jmp	HF_TRAIL
