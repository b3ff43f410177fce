| The arm's four points tested against the players' bullet-hit boxes.
#include "reach.h"

	lea	RC_POINTS(%a4),%a3
	moveq	#RC_POINT_COUNT - 1,%d2
1:	move.l	(%a3)+,%d0
	move.l	(%a3)+,%d1
	jsr	RC_POINT_TEST
	dbf	%d2,1b
	rts
