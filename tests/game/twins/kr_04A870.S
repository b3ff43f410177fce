| The homing flyer's recoil: its push dies down; when the timer runs out
| it jumps 1/16 of the way to its trailing point and drifts.
#include "flyer.inc"

| The position long at \pos(a4) moves 1/16 of the way to \to(a4).
.macro	TOWARD pos, to
	move.l	\to(%a4),%d0
	sub.l	\pos(%a4),%d0
	asr.l	#4,%d0
	add.l	%d0,\pos(%a4)
.endm

	jmp	recoil

	.section .far,"ax"
recoil:	subq.w	#1,FL_TIMER(%a4)
	bmi.s	1f
	DRAG	FL_VEL_Y, 3
	MOVE_XY
	jmp	HF_TRAIL
1:	move.l	#HF_DRIFT,FL_STATE(%a4)
	move.w	#23,FL_TIMER(%a4)
	TOWARD	FL_POS_X, FL_TRAIL_X
	TOWARD	FL_POS_Y, FL_TRAIL_Y
	jmp	HF_TAIL
