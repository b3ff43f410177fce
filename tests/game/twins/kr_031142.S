| Queues the drawing of the laser's live sparks.
#include "lasers.inc"

	jmp	sparks			| the code does not fit before 0x03116A

	.section .far,"ax"
sparks:	QUEUE_SPARKS
	rts
