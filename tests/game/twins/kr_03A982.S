| Turn the angle in d0.w toward the target heading in d2's low byte.
#include "turn.inc"

	jmp	turn			| the next routine is at 0x03A9AE

	.section .far,"ax"
turn:	TURN %d0, asr
