| The left shoulder's end after its destruction: the body until the timer
| runs out, then the fall.
#define SHOULDER_RIGHT 0
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	subq.w	#1,TIMER(%a4)
	bpl	body
	move.l	#SH_LEFT_FALL,ROUTINE(%a4)
	move.w	#SH_FALL_FRAMES,TIMER(%a4)
	FALL
	BODY_ENTRIES
