| The nearer player by world position: d0/d1 the caller's 24.8 point;
| each player aimed at eight frames ahead.
#include "targeting.inc"

	jmp	nearest			| the polar routine follows at 0x04B638

	.section .far,"ax"
nearest:
	NEAREST AIM_WORLD, 0x00A6C2, l
