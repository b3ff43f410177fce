| Drain timer of the arm-carrying enemy (a4): while players are missing,
| it runs down by 3600 (or 1800 with two players in the game and only one
| of them in play). d0 = 1 when it ran down, d1/d2 low bytes = players in.
#include "arm_enemy.h"

	jmp	body

	.section .far,"ax"
body:	moveq	#0,%d0
	tst.b	PLAYER1_IN_GAME
	sne	%d1
	andi.b	#1,%d1
	tst.b	PLAYER2_IN_GAME
	sne	%d2
	andi.b	#1,%d2
	move.b	PLAYERS_IN_PLAY,%d3
	andi.w	#3,%d3
	move.b	%d1,%d4
	add.b	%d2,%d4
	beq.s	9f
	tst.w	%d3
	beq.s	1f
	subq.b	#1,%d4
	beq.s	9f
	cmpi.w	#3,%d3
	beq.s	9f
	subi.w	#1800,AE_DRAIN(%a4)
	bra.s	2f
1:	subi.w	#3600,AE_DRAIN(%a4)
2:	moveq	#1,%d0
9:	rts
