| Accelerate: the velocity eases by 1/32 toward the flyer's speed along its
| heading, and the flyer moves.
#include "gunflyer.inc"

	jmp	motion

	.section .far,"ax"
motion:	EASE GF_HEADING(%a4), GF_SPEED+2(%a4), 10, 5, 5
	MOVE_XY
	rts
