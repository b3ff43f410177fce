| Resume: sets the status high byte of every live slot of the type word; a
| task suspended before it started starts on the next pass.

#include "tasks.inc"

	TASK_SELECT st
	TASK_SELECT_END
	rts
