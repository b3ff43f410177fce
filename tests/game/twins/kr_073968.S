| All piece slots free: d0 := 0 and a3 just past them. A busy slot is
| left to the game's code.
#include "scripted.h"

	lea	SC_SLOTS(%a4),%a3
	moveq	#SC_SLOT_COUNT - 1,%d7
1:	tst.w	SC_PC_TYPE(%a3)
	bne.s	2f
	lea	SC_SLOT_SIZE(%a3),%a3
	dbf	%d7,1b
	moveq	#0,%d0
2:	rts
