| Child slots in use? d0 = -1 and a0 at the first used one, else d0 = 0 and
| a0 past the last.
#include "fragments.h"

	lea	CHILD_SLOTS(%a4),%a0
	moveq	#CHILD_COUNT-1,%d0
1:	tst.l	(%a0)
	bne.s	2f
	lea	CHILD_BYTES(%a0),%a0
	dbra	%d0,1b
	moveq	#0,%d0
	rts
2:	moveq	#-1,%d0
	rts
