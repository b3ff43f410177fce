| The side fighter's climb: 20 frames toward -sf_speed with its pose from
| the timer; then it leaves at double speed, banking, easing its x
| velocity toward its target's side.
#include "fighter.inc"

	jmp	climb

	.section .far,"ax"
climb:	move.w	SF_TIMER(%a4),%d0
	move.w	%d0,%d1
	subq.w	#1,%d1
	move.w	%d1,SF_TIMER(%a4)
	cmpi.w	#2,%d0
	bcc.s	1f
	clr.w	SF_POSE(%a4)
	move.l	#SF_LEAVE,OBJ_STATE(%a4)
	move.l	SF_SPEED(%a4),%d0
	add.l	%d0,%d0
	move.l	%d0,SF_SPEED(%a4)
	move.w	#3,SF_BANK(%a4)
	st	SF_BANKING(%a4)
	movea.l	SF_TARGET(%a4),%a1
	move.l	OBJ_POS_X(%a4),%d0
	sub.l	PLAYER_POS_X(%a1),%d0
	asr.l	#7,%d0
	neg.l	%d0
	move.l	%d0,SF_EXIT_VX(%a4)
	bra.s	2f
1:	lsr.w	#2,%d1
	andi.w	#7,%d1
	cmpi.w	#4,%d1
	bls.s	3f
	moveq	#4,%d1
3:	move.w	%d1,SF_POSE(%a4)
2:	CLIMB_EASE 7, 8
	MOVE_XY
	jsr	SF_TICK_FLAT
	rts
