| Every aim entry takes the nearer targetable player as its target and the
| direction to it.
#include "entries.h"

#include "players.h"

#define DIRECTION 0x00AFA4

	jmp	body
	.section .far,"ax"
body:
	lea	ENTRIES(%a4),%a3
	moveq	#AIM_ENTRIES - 1,%d7
1:	clr.w	AIM_CLEARED(%a3)
	move.l	AIM_X(%a3),%d0
	move.l	AIM_Y(%a3),%d1
	bsr.s	nearer
	move.l	%a1,AIM_TARGET(%a3)
	move.l	AIM_X(%a3),%d0
	move.l	AIM_Y(%a3),%d1
	move.l	OBJ_POS_X(%a1),%d2
	move.l	OBJ_POS_Y(%a1),%d3
	jsr	DIRECTION
	lsl.w	#8,%d0
	move.w	%d0,AIM_DIRECTION(%a3)
	move.w	%d0,AIM_DIRECTION_2(%a3)
	lea	ENTRY_SIZE(%a3),%a3
	dbf	%d7,1b
	rts

| a1 := the targetable player nearer to (d0, d1); equal distances choose
| player 2, no player targetable player 1.
nearer:	move.b	PLAYERS_TARGETABLE,%d4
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
	lea	PLAYER_2,%a1
	cmp.w	%d1,%d4
	bcc.s	9f
	move.w	%d4,%d1
1:	lea	PLAYER_1,%a1
9:	rts
