| Player 1's record as the game starts it.

#include "player_start.inc"

	jmp	init

	.section .far,"ax"
init:	RECORD_INIT RECORD_1, IN_GAME_1, -0x3000
	rts
