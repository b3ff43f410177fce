| Exhaust trail start: attached, with the parent's release and the drawing
| parity cleared, then the attached state in the same frame (the next
| routine in ROM).
#include "puffs.h"

	move.l	#TRAIL_ATTACHED,OBJ_STATE(%a4)
	clr.w	TRAIL_GONE(%a4)
	bra.s	.+4
