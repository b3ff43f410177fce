| Player 1 joins the game when due.

#include "player_start.inc"

	jmp	start			| player 1's record set-up is at 0x007D70

	.section .far,"ax"
start:	PLAYER_START 0, IN_GAME_1, INPUT_1, SCORE_1, PROMPT_1, SCORE_CELLS_1, RECORD_1, -0x3000
