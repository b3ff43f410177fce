| Floor program, running: one frame, counting down once the end has begun
| (the last count is the game's).

#include "floor.inc"

	jmp	frame

	.section .far,"ax"
frame:	tst.w	SHOT_CANCEL
	bpl.s	1f
	subq.w	#1,LAYER_COUNTDOWN(%a4)
	bmi.s	2f
1:	FLOOR_FRAME
2:	rts
