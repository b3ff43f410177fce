| Boss movement, slow approach: the velocity a thirty-second of the way to
| the target velocity, then the move.
#include "boss_motion.inc"

	jmp	approach

	.section .far,"ax"
approach:
	APPROACH 5
