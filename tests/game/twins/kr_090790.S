| The arm-carrying enemy's type-111 part, just in front of the body.
#include "arm_parts.inc"

	jmp	body

	.section .far,"ax"
body:

	SPAWN_AT ALLOC_LARGE, 111, 0x70000, 0, 0, -256
	PARENT	9f
	move.l	%a1,AP_LARGE_PART(%a4)
9:	rts
