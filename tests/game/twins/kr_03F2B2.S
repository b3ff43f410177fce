| Steer: the velocity eases by 1/64 toward the speed in d2.w along the
| direction byte in d6, and the flyer moves.
#include "gunflyer.inc"

	jmp	motion

	.section .far,"ax"
motion:	EASE %d6, %d2, 10, 4, 6
	MOVE_XY
	rts
