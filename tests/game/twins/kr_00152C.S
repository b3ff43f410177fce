| Kill: frees every live slot of the type word.

#include "tasks.inc"

	jmp	kill			| the kill does not fit before the suspend

	.section .far,"ax"
kill:
	TASK_SELECT clr.w
	TASK_SELECT_RETURN
