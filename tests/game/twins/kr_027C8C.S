| Frees every item slot.
#include "items.h"

	lea	ITEM_SLOTS,%a0
	moveq	#ITEM_SLOT_COUNT - 1,%d0
1:	move.w	#0xFFFF,(%a0)
	lea	ITEM_SLOT_BYTES(%a0),%a0
	dbra	%d0,1b
	rts
