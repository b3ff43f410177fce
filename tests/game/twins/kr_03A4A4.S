| Allocator of the large object pool, and after it, at their own
| addresses, those of the aux object pool and the effect pool, and the
| choice of the nearer player to the current object in the world.
#include "players.h"
#include "pools.inc"

#define NEARER_IN_WORLD 0x0003A8EA

	jmp	large
	.org	ALLOC_AUX - 0x03A4A4
	jmp	aux
	.org	ALLOC_EFFECT - 0x03A4A4
	jmp	effect
	.org	NEARER_IN_WORLD - 0x03A4A4
	jmp	nearer			| the next routine is at 0x03A93C

	.section .far,"ax"
large:	ALLOCATE LARGE_FIRST, LARGE_RECORDS, LARGE_SIZE, LARGE_TOGGLE, LARGE_HANDLERS
aux:	ALLOCATE AUX_FIRST, AUX_RECORDS, AUX_SIZE, AUX_TOGGLE, AUX_HANDLERS
effect:	ALLOCATE EFFECT_FIRST, EFFECT_RECORDS, EFFECT_SIZE, EFFECT_TOGGLE, EFFECT_HANDLERS

| a1 := the nearer targetable player to a4's position; equal distances
| choose player 2.
nearer:	move.b	PLAYERS_TARGETABLE,%d4
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	btst	#1,%d4
	beq.s	1f
	lea	PLAYER_2,%a1
	btst	#0,%d4
	beq.s	9f
	move.l	%d1,-(%sp)
	move.l	%d0,-(%sp)
	move.l	PLAYER_1 + PLAYER_POS_X,%d2
	move.l	PLAYER_1 + PLAYER_POS_Y,%d3
	jsr	WORLD_DISTANCE
	move.w	%d1,%d4
	move.l	(%sp)+,%d0
	move.l	(%sp)+,%d1
	move.l	PLAYER_2 + PLAYER_POS_X,%d2
	move.l	PLAYER_2 + PLAYER_POS_Y,%d3
	jsr	WORLD_DISTANCE
	cmp.w	%d1,%d4
	bcc.s	9f
	move.w	%d4,%d1
1:	lea	PLAYER_1,%a1
9:	rts
