| The trail is finished (spawn word 1) when none of its points is live;
| off the plane it never is.
#include "elements.h"

	tst.l	EL_POS_Z(%a4)
	beq.s	1f
	clr.w	EL_SPAWN_WORD(%a4)
	rts
1:	lea	EL_TABLE(%a4),%a3
	moveq	#0,%d1
	moveq	#EL_TRAIL_POINTS - 1,%d0
2:	tst.w	4(%a3)
	beq.s	3f
	addq.w	#1,%d1
3:	addq.l	#8,%a3
	dbf	%d0,2b
	clr.w	EL_SPAWN_WORD(%a4)
	tst.w	%d1
	bne.s	4f
	move.w	#1,EL_SPAWN_WORD(%a4)
4:	rts
