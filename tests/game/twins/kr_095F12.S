| The arm's four points back to 0.
#include "reach.h"

	moveq	#0,%d0
	moveq	#0,%d1
	moveq	#0,%d2
	moveq	#0,%d3
	move.b	RC_HEADING(%a4),%d3
	swap	%d3
	lea	RC_POINTS(%a4),%a3
	moveq	#RC_POINT_COUNT - 1,%d4
1:	move.w	%d3,(%a3)+
	move.w	%d3,(%a3)+
	move.w	%d3,(%a3)+
	move.w	%d3,(%a3)+
	dbf	%d4,1b
	rts
