| The first free entry of twelve: a0 at it and d0 0, or d0 1.
#include "elements.h"

	lea	EL_TABLE(%a4),%a0
	moveq	#EL_FREE_SLOTS - 1,%d6
1:	tst.w	(%a0)
	bmi.s	2f
	lea	16(%a0),%a0
	dbf	%d6,1b
	moveq	#1,%d0
	rts
2:	moveq	#0,%d0
	rts
