| The arm-carrying enemy's type-108 part at the body, linked; it takes the
| body's +96 as its parent.
#include "arm_parts.inc"

	jmp	body

	.section .far,"ax"
body:

	move.l	#-1,AP_BODY_PART(%a4)
	SPAWN_AT ALLOC_ENEMY_TAIL, 108, 0, 0, 0, 0
	cmpa.w	#0,%a1
	beq.s	9f
	lea	AP_CHILD_PARENT(%a4),%a0
	move.l	%a0,AP_CHILD_PARENT(%a1)
	move.l	%a1,AP_BODY_PART(%a4)
9:	rts
