| The right arm's fall: gone once the timer runs out; else its velocity
| decays, it moves by it and the arm body runs from its lasers on.
#include "arms.inc"

	jmp	fall

	.section .far,"ax"
fall:	ARM_TICK ARM_RIGHT, gone
	ARM_DECAY ARM_RIGHT
	ARM_MOVE ARM_RIGHT
	ARM_REST ARM_RIGHT, 1, ARM_LINKS_RIGHT, ARM_SPRITE_RIGHT
gone:	clr.w	ARM_RIGHT+PART_STATUS(%a4)
	rts
