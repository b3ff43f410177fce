| Resume the task group.

#include "tasks.inc"

	TASK_GROUP 0x0015D4
