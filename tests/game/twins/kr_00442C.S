| Resume the task group.

#include "tasks.h"

	TASK_GROUP 0x0015D4
