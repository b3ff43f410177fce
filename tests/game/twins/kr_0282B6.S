| Player 2 takes the laser item: the award only.
#include "awards.inc"

	jmp	award			| the chain points follow at 0x028312

	.section .far,"ax"
award:	LASER_AWARD PLAYER_2, CREDIT_2, 0x8000
