| The arm-carrying enemy's type-104 part, below the body.
#include "arm_parts.inc"

	jmp	body

	.section .far,"ax"
body:

	SPAWN_AT ALLOC_LARGE, 104, 0, 0, 7680, 0
	PARENT	9f
9:	rts
