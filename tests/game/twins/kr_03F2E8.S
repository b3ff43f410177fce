| Gun aim: every eighth frame the direction to the target is taken anew;
| the turret turns toward it, and d7.b tells whether it points there (never
| on a frame of a new direction).
#include "gunflyer.inc"

	jmp	aim

	.section .far,"ax"
aim:	moveq	#0,%d7
	addq.w	#1,GF_AIM_CLOCK(%a4)
	move.w	GF_AIM_CLOCK(%a4),%d1
	andi.w	#7,%d1
	bne.s	1f
	movea.l	GF_TARGET(%a4),%a1
	move.l	GF_POS_X(%a4),%d0
	move.l	GF_POS_Y(%a4),%d1
	move.l	PLAYER_POS_X(%a1),%d2
	move.l	PLAYER_POS_Y(%a1),%d3
	jsr	GF_DIRECTION
	move.b	%d0,GF_AIM_DIR(%a4)
	move.w	%d1,GF_AIM_AUX(%a4)
1:	move.b	GF_AIM_DIR(%a4),%d2
	move.b	%d2,%d4
	move.w	#1408,%d1
	move.w	GF_GUN_ANGLE(%a4),%d0
	jsr	GF_TURN
	move.w	%d0,GF_GUN_ANGLE(%a4)
	move.w	GF_AIM_CLOCK(%a4),%d1
	andi.w	#7,%d1
	beq.s	2f
	cmp.b	GF_GUN_ANGLE(%a4),%d4
	bne.s	2f
	st	%d7
2:	rts
