| Polar to vector: d0's low byte the angle (256 per turn), d1.w the speed.
#include "polar.inc"

	jmp	polar			| the turn routines follow at 0x04B65C

	.section .far,"ax"
polar:	POLAR
	rts
