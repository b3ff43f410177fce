| The nearer targetable player to the screen point d0.w, d1.w: a1 := its
| record. With both targetable, the screen distance to each decides, and
| equal distances choose player 2.
#include "players.h"

| d1.w := the screen distance from d0.w, d1.w to the player at \player.
.macro	DISTANCE_TO player
	move.w	\player + PLAYER_SCREEN_X,%d2
	ext.l	%d2
	move.w	\player + PLAYER_SCREEN_Y,%d3
	ext.l	%d3
	jsr	SCREEN_DISTANCE
.endm

	jmp	nearer			| the next routine is at 0x03A982

	.section .far,"ax"
nearer:	move.b	PLAYERS_TARGETABLE,%d4
	beq.s	1f
	btst	#1,%d4
	beq.s	1f
	btst	#0,%d4
	beq.s	2f
	move.w	%d1,-(%sp)
	move.w	%d0,-(%sp)
	DISTANCE_TO PLAYER_1
	move.w	%d1,%d4
	move.w	(%sp)+,%d0
	ext.l	%d0
	move.w	(%sp)+,%d1
	ext.l	%d1
	DISTANCE_TO PLAYER_2
	cmp.w	%d1,%d4
	bcc.s	2f
	move.w	%d4,%d1
1:	lea	PLAYER_1,%a1
	rts
2:	lea	PLAYER_2,%a1
	rts
