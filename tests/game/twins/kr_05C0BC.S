| Exhaust trail let go: freed once no puff is live, else drawn every other
| frame (the attached state's search and drawing).
#include "puffs.h"

	lea	TRAIL_FIRST(%a4),%a0
	moveq	#TRAIL_PUFFS_N - 1,%d1
	jmp	TRAIL_SEARCH
