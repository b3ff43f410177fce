| Inside the flyer's visibility box: d0 := 1 when |d0| or |d1| is beyond
| its half size, else 0; d1 is kept.
#include "pitch_flyer.h"

	tst.l	%d0
	bpl.s	1f
	neg.l	%d0
1:	cmp.l	PF_EXTENT_X(%a4),%d0
	bgt.s	3f
	move.l	%d1,%d0
	bpl.s	2f
	neg.l	%d0
2:	cmp.l	PF_EXTENT_Y(%a4),%d0
	bgt.s	3f
	moveq	#0,%d0
	rts
3:	moveq	#1,%d0
	rts
