| Fires an enemy bullet at the nearer player in play (player 2 when both
| are as near): an entry taken as 0x03C61C takes one, speed d4.w from row
| d4 & 3. Nobody in play, or a player nearer than 80, gives the entry
| back. From 128 on the direction is rounded to 8 steps and spread by
| -7..8 from the random bits; the low byte of d1 ends as the direction.
| 0x03C830 (no row of its own) fires along the angle in d5 at the speed
| of row d4 & 3.
#include "bullets.inc"
#include "camera.h"

#define DIRECTION_DISTANCE 0x0000A6C2
#define PLAYER_1_Y 0x00404B20
#define PLAYER_2_Y 0x00404C20

	jsr	TAKE_BULLET
	jmp	aimed

	.org	0x03C830 - 0x03C6B8
	jsr	TAKE_BULLET
	jmp	along

	.section .far,"ax"
aimed:	cmpa.w	#0,%a1
	beq	.Lend
	ROW_SPEED
	moveq	#0,%d5
	move.b	PLAYERS_IN_PLAY,%d5
	beq	.Lnobody
	btst	#1,%d5
	beq.s	.Lplayer1
	btst	#0,%d5
	beq.s	.Lplayer2
	movem.l	%d0-%d1,-(%sp)
	move.l	PLAYER_1_X,%d2
	move.l	PLAYER_1_Y,%d3
	jsr	DIRECTION_DISTANCE
	move.b	%d0,%d5
	move.w	%d1,%d6
	movem.l	(%sp)+,%d0-%d1
	move.l	PLAYER_2_X,%d2
	move.l	PLAYER_2_Y,%d3
	jsr	DIRECTION_DISTANCE
	cmp.w	%d1,%d6
	bcc.s	.Lmeasured		| player 1 only when strictly nearer
	move.w	%d6,%d1
	move.b	%d5,%d0
	bra.s	.Lmeasured
.Lplayer1:
	move.l	PLAYER_1_X,%d2
	move.l	PLAYER_1_Y,%d3
	jsr	DIRECTION_DISTANCE
	bra.s	.Lmeasured
.Lplayer2:
	move.l	PLAYER_2_X,%d2
	move.l	PLAYER_2_Y,%d3
	jsr	DIRECTION_DISTANCE
.Lmeasured:
	cmpi.w	#80,%d1
	blt.s	.Lnobody		| never at a player that close
	cmpi.w	#128,%d1
	bcs.s	.Lstraight
	addq.b	#4,%d0
	andi.b	#0xF8,%d0
	move.b	RNG_BYTE_F7,%d1
	andi.b	#15,%d1
	subq.b	#7,%d1
	add.b	%d0,%d1
	bra.s	.Lfire
.Lstraight:
	move.b	%d0,%d1
.Lfire:	VELOCITY %d1, %d2, %d3
.Lend:	rts
.Lnobody:
	GIVE_BACK
	rts

along:	ROW_SPEED			| the speed whether an entry was taken or not
	cmpa.w	#0,%a1
	beq.s	1f
	ALONG_ANGLE
1:	rts
