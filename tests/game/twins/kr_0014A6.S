| Task dispatcher: one pass over the task slots from the first, the main
| loop stack kept for the end of the pass.

#include "tasks.inc"

	jmp	dispatch		| the pass does not fit before the yield

	.section .far,"ax"
dispatch:
	ori.w	#0x0700,%sr
	move.l	%sp,SCHEDULER_SP
	lea	TASK_SLOTS,%a6
	TASK_PASS
