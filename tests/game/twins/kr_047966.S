| The right arm drifting off: its velocity decays, it moves by it and the
| arm body runs from its lasers on, until the timer runs out; then the
| fall with its explosion, whose first step follows at once.
#include "arms.inc"

	jmp	blast

	.section .far,"ax"
blast:	ARM_TICK ARM_RIGHT, 1f
	ARM_DECAY ARM_RIGHT
	ARM_MOVE ARM_RIGHT
	ARM_REST ARM_RIGHT, 1, ARM_LINKS_RIGHT, ARM_SPRITE_RIGHT
1:	ARM_NEXT ARM_RIGHT, ARM_FALL_RIGHT, ARM_FALL_TIME
	ARM_EXPLODE ARM_RIGHT
	jmp	ARM_FALL_RIGHT
