| Resume the task group.

#include "tasks_asm.h"

	TASK_GROUP 0x0015D4
