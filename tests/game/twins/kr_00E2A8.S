| Floor projector: a band above the screen fills down to line 0.

#include "projector.inc"

	jmp	project

	.section .far,"ax"
project:	PROJECTOR -1
