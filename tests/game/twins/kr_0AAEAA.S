| Star field, second state: the second colours.

#include "star_field.inc"

	jmp	state

	.section .far,"ax"
state:	COLOUR_STATE 1, 0x6684, STAR_STATE_3
