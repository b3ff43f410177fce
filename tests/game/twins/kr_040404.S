| The side fighter's pull-out: 32 frames easing its y velocity, its volley
| armed at timer 6; then the climb. The flat tick fires the volley.
#include "fighter.inc"

	jmp	pull_out

	.section .far,"ax"
pull_out:	subq.w	#1,SF_TIMER(%a4)
	ble.s	out
	cmpi.w	#14,SF_POSE(%a4)
	bne.s	1f
	move.w	#4,SF_POSE(%a4)
1:	cmpi.w	#6,SF_TIMER(%a4)
	bne.s	2f
	clr.b	SF_VOLLEY(%a4)
	clr.l	SF_DIVE_VY(%a4)
2:	EASE_TO	SF_DIVE_VY(%a4), OBJ_VEL_Y, 5
	bra.s	3f
out:	move.l	#SF_CLIMB,OBJ_STATE(%a4)
	move.w	#20,SF_TIMER(%a4)
	move.l	SF_BASE_SPEED(%a4),SF_SPEED(%a4)
3:	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	EASE_TO	SF_SIDE_SPEED(%a4), OBJ_VEL_X, 6
	move.l	OBJ_VEL_X(%a4),%d0
	add.l	%d0,OBJ_POS_X(%a4)
	jsr	SF_TICK_FLAT
	rts
