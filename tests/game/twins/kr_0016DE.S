| Kill others: frees slots 1 to 23 and marks the caller runnable again.
| Keep it short of 0x001742: the task entry table starts at 0x001746 and the
| create cases read the entry of type -1 (index -4) too.

#include "tasks.inc"

	move.l	%a6,-(%sp)
	lea	TASK_SLOTS + TASK_SLOT_SIZE,%a6
1:	clr.w	(%a6)
	lea	TASK_SLOT_SIZE(%a6),%a6
	cmpa.l	#TASK_SLOTS_END,%a6
	bcs	1b
	movea.l	CURRENT_TASK,%a6
	move.w	#TASK_RUNNABLE,TASK_STATUS - TASK_SP(%a6)
	movea.l	(%sp)+,%a6
	rts
