| Eight stored points of the object at a4 against the players.
#include "children.h"

	moveq	#0,%d7
1:	move.l	PROBE_POINTS(%a4,%d7.w),%d0
	move.l	PROBE_POINTS + 4(%a4,%d7.w),%d1
	jsr	POINT_HIT
	addq.w	#8,%d7
	cmpi.w	#64,%d7
	bne.s	1b
	rts
