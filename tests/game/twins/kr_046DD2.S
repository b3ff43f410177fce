| The left shoulder's fall: slowing down and moving until the timer runs
| out, when it is gone.
#define SHOULDER_RIGHT 0
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	FALL
	BODY_ENTRIES
