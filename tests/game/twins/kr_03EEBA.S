| Cruise: the velocity eases by 1/64 toward the flyer's speed along its
| heading, finer grained, and the flyer moves.
#include "gunflyer.inc"

	jmp	motion

	.section .far,"ax"
motion:	EASE GF_HEADING(%a4), GF_SPEED+2(%a4), 6, 8, 6
	MOVE_XY
	rts
