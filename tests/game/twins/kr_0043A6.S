| Suspend the task group.

#include "tasks.inc"

	TASK_GROUP 0x001576
