| The side fighter's dive: 14 frames down toward its target's x, its pose
| stepping up to 4; then the pull-out's speed and timer, and the flat tick.
#include "fighter.inc"

	jmp	dive

	.section .far,"ax"
dive:	subq.w	#1,SF_TIMER(%a4)
	ble.s	out
	cmpi.w	#4,SF_POSE(%a4)
	bge.s	1f
	moveq	#3,%d0
	and.w	SF_TIMER(%a4),%d0
	bne.s	1f
	addq.w	#1,SF_POSE(%a4)
1:	move.l	SF_DIVE_VY(%a4),%d0
	sub.l	OBJ_VEL_Y(%a4),%d0
	move.l	%d0,%d1
	asr.l	#6,%d0
	asr.l	#7,%d1
	add.l	%d1,%d0
	add.l	%d0,OBJ_VEL_Y(%a4)
	EASE_TO	SF_SIDE_SPEED(%a4), OBJ_VEL_X, 5
	bra.s	2f
out:	move.l	#SF_PULL_OUT,OBJ_STATE(%a4)
	move.l	#256,SF_DIVE_VY(%a4)
	move.l	SF_BASE_SPEED(%a4),SF_SPEED(%a4)
	move.w	#32,SF_TIMER(%a4)
	CLIMB_EASE 7, 8
2:	MOVE_XY
	jsr	SF_TICK_FLAT
	rts
