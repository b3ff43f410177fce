| A type-10 debris piece of the exploding record at a4.
#include "effects.inc"

	jmp	piece			| the debris scripts lie at 0x03AE70

	.section .far,"ax"
piece:	DEBRIS_PIECE 10
