| Score: D0 = packed BCD points, D1 bit 14 credits player 1, bit 15
| player 2, while a game is in play and only for a player in the game.

#define GAME_FLAGS 0x004022E4
#define IN_GAME_1 0x004022E6
#define IN_GAME_2 0x004022E8
#define SCORE_1 0x004022EA
#define SCORE_2 0x004022EE

| Adds the 4-byte BCD number ending before a1 into the one ending before a0;
| a carry out of the top saturates it.
.macro	BCD_ADD_SCORE
	sub.l	%d0,%d0			| clears X
	abcd	-(%a1),-(%a0)
	abcd	-(%a1),-(%a0)
	abcd	-(%a1),-(%a0)
	abcd	-(%a1),-(%a0)
	bcc	.Lkept\@
	move.l	#0x99999999,(%a0)
.Lkept\@:
.endm

	jmp	score			| the code does not fit before 0x001F7C

	.section .far,"ax"
score:
	move.l	%d0,-(%sp)
	tst.b	GAME_FLAGS
	bpl	9f
	btst	#14,%d1
	beq	1f
	tst.b	IN_GAME_1
	beq	1f
	lea	SCORE_1 + 4,%a0
	lea	4(%sp),%a1
	BCD_ADD_SCORE
1:	btst	#15,%d1
	beq	9f
	tst.b	IN_GAME_2
	beq	9f
	lea	SCORE_2 + 4,%a0
	lea	4(%sp),%a1
	BCD_ADD_SCORE
9:	move.l	(%sp)+,%d0
	rts
