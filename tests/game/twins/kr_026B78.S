| Player 1's laser power-up.
#include "levels.inc"

	jmp	up			| player 2's follows at 0x026B80

	.section .far,"ax"
up:	LASER_POWER_UP PLAYER_1
