| Strike count of the object at a4: its lock area, then the count of any
| lock area, which follows here.
#include "lasers.h"

	lea	LOCK_AREA(%a4),%a0
