| The spinner's target and aim (a4): with both players in play the only
| targetable one, else the nearer (player 2 at equal distances); with one
| in play player 2 unless it cannot be locked on. Keeps d0-d3 and a1.
#include "spinner.inc"

.macro	PLAYER_XY player
	move.l	\player + OBJ_POS_X,%d2
	move.l	\player + OBJ_POS_Y,%d3
.endm

	jmp	aim

	.section .far,"ax"
aim:	movem.l	%d0-%d3/%a1,-(%sp)
	lea	PLAYER_2,%a1
	move.b	PLAYERS_IN_PLAY,%d0
	andi.b	#3,%d0
	cmpi.b	#3,%d0
	beq.s	both
	tst.b	PLAYER_2 + PLAYER_NO_LOCK
	beq.s	aim_at
	lea	PLAYER_1,%a1
	bra.s	aim_at
both:	btst	#1,PLAYERS_TARGETABLE
	beq.s	first
	btst	#0,PLAYERS_TARGETABLE
	beq.s	aim_at
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	PLAYER_XY PLAYER_1
	jsr	WORLD_DISTANCE
	move.w	%d1,-(%sp)
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	PLAYER_XY PLAYER_2
	jsr	WORLD_DISTANCE
	cmp.w	(%sp)+,%d1
	ble.s	aim_at
first:	lea	PLAYER_1,%a1
aim_at:	move.l	%a1,SP_TARGET(%a4)
	AIM_AT_PLAYER
	movem.l	(%sp)+,%d0-%d3/%a1
	rts
