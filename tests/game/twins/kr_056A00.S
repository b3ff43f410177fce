| The approach velocity toward the screen point d0.w, d1.w: 128 either way
| along each axis where the point is at least 12 away, else 0.
#include "large_enemy.h"

	clr.l	LE_APPROACH_X(%a4)
	clr.l	LE_APPROACH_Y(%a4)
	moveq	#-128,%d2
	sub.w	36(%a4),%d0
	bmi.s	1f
	neg.l	%d2
	bra.s	2f
1:	neg.w	%d0
2:	cmpi.w	#12,%d0
	blt.s	3f
	move.l	%d2,LE_APPROACH_X(%a4)
3:	moveq	#-128,%d3
	sub.w	38(%a4),%d1
	bmi.s	4f
	neg.l	%d3
	bra.s	5f
4:	neg.w	%d1
5:	cmpi.w	#12,%d1
	blt.s	6f
	move.l	%d3,LE_APPROACH_Y(%a4)
6:	rts
