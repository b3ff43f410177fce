| The line tables alone.
#include "layers.inc"

	jmp	lines			| the wave bytes follow the code

	.section .far,"ax"
lines:	LINE_TABLES
	rts
