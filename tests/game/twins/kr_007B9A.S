| Player 2's prompt while a game is in play: for a player who started
| before without the continue option, else (outside the region that gives
| up here) the credit texts, or the coins still needed.

#include "player_start.inc"
#include "text.inc"

#define COLUMN_1 0x0061C848
#define COLUMN_2 0x0061C846

	jmp	prompt			| texts follow from 0x007BC2

	.section .far,"ax"
prompt:
	tst.b	GAME_FLAGS
	bpl	9f
	tst.b	NO_PROMPT
	bmi	9f
	move.w	#0x4200,%d1
	tst.b	IN_GAME_2 + 1
	beq	1f
	tst.b	CONTINUE_OPTION
	bne	1f
	SMALL_TEXT 0x007BC2, COLUMN_1
	SMALL_TEXT 0x007B4C, COLUMN_2
	rts
1:	tst.w	CREDITS
	beq	3f
	SMALL_TEXT 0x007C68, COLUMN_1
	tst.b	IN_GAME_2 + 1
	beq	2f
	SMALL_TEXT 0x007B26, COLUMN_2
	move.w	IN_GAME_2,%d0
	rts
2:	SMALL_TEXT 0x007B3C, COLUMN_2
	move.w	IN_GAME_2,%d0
	rts
3:	move.w	COINAGE_1,%d0
	sub.w	COIN_COUNT,%d0
	cmpi.w	#1,%d0
	bne	4f
	SMALL_TEXT 0x007B8D, COLUMN_1
	bra	5f
4:	SMALL_TEXT 0x007B80, COLUMN_1
5:	SMALL_TEXT 0x007B4C, COLUMN_2
9:	rts
