| The take-off course: the ground variant's course from ROM, then the turn
| toward it.
#include "gunflyer_states.inc"

	jmp	course

	.section .far,"ax"
course:	VARIANT_WORD GF_TAKE_OFF_COURSES, %d0
	move.b	%d0,GF_COURSE(%a4)
	move.l	#GF_TURN_TO_COURSE,GF_STATE(%a4)
	jmp	GF_TURN_TO_COURSE
