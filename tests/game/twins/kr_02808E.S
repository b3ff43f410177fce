| An item's target: player 1, or player 2 when targetable, or of both the
| nearer (player 1 only when strictly nearer); the item's target velocity
| heads for the target, held within reach of the camera. d2.w = the heading.
#include "emitter_lists.h"
#include "items.inc"

#define DIRECTION 0x00AFA4

	jmp	target			| the code does not fit before 0x028116

	.section .far,"ax"
target:	lea	PLAYER_1,%a1
	btst	#1,PLAYERS_TARGETABLE
	beq.s	aim
	lea	PLAYER_2,%a1
	btst	#0,PLAYERS_TARGETABLE
	beq.s	aim
	movem.l	ITEM_X(%a4),%d0-%d1
	movem.l	PLAYER_1 + PLAYER_POS_X,%d2-%d3
	jsr	WORLD_DISTANCE
	move.w	%d1,%d4
	movem.l	ITEM_X(%a4),%d0-%d1
	movem.l	PLAYER_2 + PLAYER_POS_X,%d2-%d3
	jsr	WORLD_DISTANCE
	cmp.w	%d1,%d4
	bcc.s	aim
	lea	PLAYER_1,%a1
aim:	move.l	PLAYER_POS_X(%a1),%d2
	sub.l	CAMERA_X,%d2
	CLAMP	%d2, AIM_REACH_X
	add.l	CAMERA_X,%d2
	move.l	PLAYER_POS_Y(%a1),%d3
	CLAMP	%d3, AIM_REACH_Y
	movem.l	ITEM_X(%a4),%d0-%d1
	jsr	DIRECTION
	moveq	#0,%d2
	move.b	%d0,%d2
	STEP	COSINE_STEPS
	SCALED_STEP ITEM_TARGET_VX, 5, 7
	STEP	SINE_STEPS
	SCALED_STEP ITEM_TARGET_VY, 5, 7
	rts
