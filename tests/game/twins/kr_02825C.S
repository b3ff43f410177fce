| Player 1 takes the laser item: the award only.
#include "awards.inc"

	jmp	award			| the code does not fit before 0x0282B6

	.section .far,"ax"
award:	LASER_AWARD PLAYER_1, CREDIT_1, 0
