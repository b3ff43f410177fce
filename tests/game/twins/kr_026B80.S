| Player 2's laser power-up.
#include "levels.inc"

	jmp	up

	.section .far,"ax"
up:	LASER_POWER_UP PLAYER_2
