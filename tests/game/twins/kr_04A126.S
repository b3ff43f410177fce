| The path flyer's taxi: it turns to the heading of its spawn and eases to
| a slow roll along it, then waits for the lift-off. Behind it the move
| step on the ground and the stop, whose velocity dies away.
#include "flyer.inc"

| The velocity long at \field(a4) shrinks to 1/16, to 0 within -8..8.
.macro	SETTLE field
	move.l	\field(%a4),%d0
	asr.l	#4,%d0
	moveq	#8,%d1
	cmp.l	%d1,%d0
	bgt.s	.Lkept\@
	neg.l	%d1
	cmp.l	%d1,%d0
	blt.s	.Lkept\@
	moveq	#0,%d0
.Lkept\@:
	move.l	%d0,\field(%a4)
.endm

	jmp	taxi
	.org	PF_MOVE - PF_TAXI
	jmp	move
	.org	PF_STOP - PF_TAXI
	move.l	#PF_STOPPED,FL_STATE(%a4)
	jmp	stopped			| the wait follows at 0x04A1BE

	.section .far,"ax"
taxi:	move.b	FL_HEADING(%a4),%d1
	cmp.b	FL_TURN_TO(%a4),%d1
	bne.s	1f
	TO_STATE PF_WAIT
1:	TURN_TO	FL_HEADING, 0x280, FL_TURN_TO(%a4)
	STEER	FL_HEADING, #64, 4
move:	move.l	FL_VEL_X(%a4),%d0
	add.l	%d0,FL_POS_X(%a4)
	move.l	FL_VEL_Y(%a4),%d0
	add.l	%d0,FL_GROUND_Y(%a4)
	jmp	PF_TAIL
stopped:
	SETTLE	FL_VEL_X
	SETTLE	FL_VEL_Y
	bra.s	move
