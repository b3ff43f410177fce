| Damped motion: x dies away by 1/32 a frame; y and depth close 1/16 of
| the gap to the motion that keeps a thing on the scrolling ground at the
| camera's depth; d0 = the depth step, d1 = the new vel_z.
#include "effects.inc"

	jmp	damped			| the frame scripts lie from 0x03B99C

	.section .far,"ax"
damped:	DAMP_X
	DAMP_Y
	DAMP_Z
	rts
