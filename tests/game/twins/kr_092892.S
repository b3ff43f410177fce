| The trail's points tested against the players' bullet-hit boxes: the
| point walks back from the head by the steps of at most sixteen points,
| up to the first that ends the chain.
#include "elements.h"

	move.l	EL_POS_X(%a4),EL_OLD_X(%a4)
	move.l	EL_POS_Y(%a4),EL_OLD_Y(%a4)
	lea	EL_TABLE(%a4),%a3
	moveq	#EL_TRAIL_TESTED - 1,%d7
1:	tst.b	6(%a3)
	bne.s	9f
	move.w	(%a3),%d0
	ext.l	%d0
	add.l	%d0,EL_OLD_X(%a4)
	move.w	2(%a3),%d0
	ext.l	%d0
	add.l	%d0,EL_OLD_Y(%a4)
	move.l	EL_OLD_X(%a4),%d0
	move.l	EL_OLD_Y(%a4),%d1
	jsr	EL_POINT_TEST
	addq.l	#8,%a3
	dbf	%d7,1b
9:	rts
