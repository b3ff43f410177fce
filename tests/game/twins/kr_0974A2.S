| The four sprites' frame words for a new opening: 0 when closed, fixed
| frames when fully open (their low bytes kept), else growing with it.
#include "hinge.h"

	move.w	HG_OPEN(%a4),%d0
	cmp.w	HG_OPEN_DONE(%a4),%d0
	beq.s	9f
	tst.w	%d0
	bne.s	1f
	clr.l	HG_FRAMES(%a4)
	clr.l	HG_FRAMES + 4(%a4)
9:	rts
1:	cmpi.w	#HG_OPEN_MOST,%d0
	bne.s	2f
	move.b	#5,HG_FRAMES(%a4)
	move.b	#6,HG_FRAMES + 2(%a4)
	move.b	#8,HG_FRAMES + 4(%a4)
	move.b	#6,HG_FRAMES + 6(%a4)
	rts
2:	move.w	%d0,%d1
	mulu.w	#20,%d0
	move.w	%d0,HG_FRAMES(%a4)
	move.w	%d1,%d0
	mulu.w	#24,%d0
	move.w	%d0,HG_FRAMES + 2(%a4)
	move.w	%d1,%d0
	mulu.w	#33,%d0
	move.w	%d0,HG_FRAMES + 4(%a4)
	move.w	%d1,%d0
	mulu.w	#24,%d0
	move.w	%d0,HG_FRAMES + 6(%a4)
	rts
