| The arm-carrying enemy's anchor (type 109) above the body, at depth 0.
#include "arm_parts.inc"

	jmp	body

	.section .far,"ax"
body:

	SPAWN_AT ALLOC_ENEMY_TAIL, AE_ANCHOR_TYPE, 0, 0, -28160, zero
	PARENT	9f
	move.l	%a1,AE_ANCHOR(%a4)
9:	rts
