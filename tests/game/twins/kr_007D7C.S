| Player 2 joins the game when due and allowed to.

#include "player_start.inc"

	jmp	start

	.section .far,"ax"
start:	PLAYER_START 1, IN_GAME_2, INPUT_2, SCORE_2, PROMPT_2, SCORE_CELLS_2, RECORD_2, 0x3000
