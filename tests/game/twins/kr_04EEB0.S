| The carrier's box test: d0 := 1 when |d0| is beyond the x extent or
| |d1| beyond the y extent, else 0.
#include "carrier_enemy.h"

	tst.l	%d0
	bpl.s	1f
	neg.l	%d0
1:	cmp.l	CE_EXTENT_X(%a4),%d0
	bgt.s	.Lout
	tst.l	%d1
	bpl.s	2f
	neg.l	%d1
2:	cmp.l	CE_EXTENT_Y(%a4),%d1
	bgt.s	.Lout
	moveq	#0,%d0
	rts
.Lout:	moveq	#1,%d0
	rts
