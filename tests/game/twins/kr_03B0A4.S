| A type-15 debris piece of the exploding record at a4.
#include "effects.inc"

	jmp	piece			| the next routine is at 0x03B0E2

	.section .far,"ax"
piece:	DEBRIS_PIECE 15
