| Boss movement, approach: the velocity an eighth of the way to the target
| velocity, then the move.
#include "boss_motion.inc"

	jmp	approach

	.section .far,"ax"
approach:
	APPROACH 3
