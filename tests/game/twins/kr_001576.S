| Suspend: clears the status high byte of every live slot of the type word.

#include "tasks.inc"

	TASK_SELECT clr.b
	TASK_SELECT_RETURN
