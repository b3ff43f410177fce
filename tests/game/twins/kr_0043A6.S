| Suspend the task group.

#include "tasks.h"

	TASK_GROUP 0x001576
