| Star field, fourth state: the last colours.

#include "star_field.inc"

	jmp	state

	.section .far,"ax"
state:	COLOUR_STATE 3, 0x6784, STAR_STATE_5
