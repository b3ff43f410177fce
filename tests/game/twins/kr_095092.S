| The launcher's elements that are not gone (state not negative).
#include "reach.h"

	lea	RC_SLOTS(%a4),%a0
	moveq	#0,%d0
	moveq	#RC_SLOT_COUNT - 1,%d1
1:	tst.w	(%a0)
	bmi.s	2f
	addq.l	#1,%d0
2:	lea	RC_SLOT_SIZE(%a0),%a0
	dbf	%d1,1b
	rts
