| Smoke emitter's first state: its state from now on, run at once (the
| next routine in ROM).
#include "puffs.h"

	move.l	#SMOKE_STATE,OBJ_STATE(%a4)
