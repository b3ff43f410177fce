| The player nearer to the object in x: a1 := its record, d1 := the
| distance when both play (0 otherwise), d4's low byte the players in
| play. A tie goes to player 2, nobody in play to player 1.
#include "carrier_enemy.h"

	move.l	CE_POS_X(%a4),%d0
	moveq	#0,%d1
	move.b	CE_IN_PLAY,%d4
	btst	#1,%d4
	beq.s	.Lfirst
	btst	#0,%d4
	beq.s	.Lsecond
	movem.l	%d0-%d1,-(%sp)
	move.l	CE_PLAYER_1+CE_PLAYER_X,%d2
	moveq	#0,%d3
	jsr	WORLD_DISTANCE
	move.w	%d1,%d4
	movem.l	(%sp)+,%d0-%d1
	move.l	CE_PLAYER_2+CE_PLAYER_X,%d2
	moveq	#0,%d3
	jsr	WORLD_DISTANCE
	cmp.w	%d1,%d4
	bcc.s	.Lsecond
	lea	CE_PLAYER_1,%a1
	move.w	%d4,%d1
	rts
.Lfirst:
	lea	CE_PLAYER_1,%a1
	rts
.Lsecond:
	lea	CE_PLAYER_2,%a1
	rts
