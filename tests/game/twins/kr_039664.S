| Pool clear: every long of the six object pools zeroed, which frees every
| record; d0 = 0, a0 = a1 = the end of the pools.
#include "pools.h"

	moveq	#0,%d0
	lea	POOLS_START,%a0
	lea	POOLS_END,%a1
1:	move.l	%d0,(%a0)+
	cmpa.l	%a1,%a0
	bne.s	1b
	rts
