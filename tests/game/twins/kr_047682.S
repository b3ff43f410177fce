| The left arm's explode wait: the arm body (a let-go arm's velocity
| decaying first) until the timer runs out, then the fall with its
| explosion, whose first step follows at once.
#include "arms.inc"

	jmp	blast

	.section .far,"ax"
blast:	ARM_TICK ARM_LEFT, 1f
	ARM_LEFT_BODY decay
1:	ARM_NEXT ARM_LEFT, ARM_FALL_LEFT, ARM_FALL_TIME
	ARM_EXPLODE ARM_LEFT
	jmp	ARM_FALL_LEFT
