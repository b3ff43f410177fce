| Player 1's prompt while a game is in play: the texts for a player who
| started before without the continue option. The other prompts are not
| carried; their cases stay out.

#include "player_start.inc"
#include "text.inc"

	jmp	prompt			| the first text follows at 0x007922

	.section .far,"ax"
prompt:
	tst.b	GAME_FLAGS
	bpl.s	9f
	tst.b	NO_PROMPT
	bmi.s	9f
	tst.b	IN_GAME_1 + 1
	beq.s	9f
	tst.b	CONTINUE_OPTION
	bne.s	9f
	move.w	#0x4200,%d1
	SMALL_TEXT 0x007922, 0x0061C048
	SMALL_TEXT 0x007B4C, 0x0061C046
9:	rts
