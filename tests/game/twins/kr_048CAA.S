| Aimed shot approach: one frame out of the depth toward the player plane.
#include "enemy_shots.inc"

	jmp	approach		| the steady flight follows at 0x048D78

	.section .far,"ax"
approach:
	AIMED_APPROACH_FRAME 0
