| Star field, third state: the third colours.

#include "star_field.inc"

	jmp	state

	.section .far,"ax"
state:	COLOUR_STATE 2, 0x6704, STAR_STATE_4
