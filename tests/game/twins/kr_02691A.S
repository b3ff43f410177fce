| Both levels and the level reset flag cleared.
#include "ship.h"

	jmp	clear			| the reset that keeps the flag follows

	.section .far,"ax"
clear:
	clr.b	PL_LEVEL_RESET(%a4)
	clr.w	PL_SHOT_LEVEL(%a4)
	clr.w	PL_LASER_LEVEL(%a4)
	rts
