| The trail's head moves on: the step just made goes into the newest
| point, every point's step and heading move one place older, the newest
| point starts at 0 with the heading, and the screen position follows.
#include "elements.h"

	move.l	EL_POS_X(%a4),EL_OLD_X(%a4)
	move.l	EL_POS_Y(%a4),EL_OLD_Y(%a4)
	move.l	EL_VEL_X(%a4),%d0
	add.l	%d0,EL_POS_X(%a4)
	move.l	EL_VEL_Y(%a4),%d0
	add.l	%d0,EL_POS_Y(%a4)
	clr.w	EL_CLASS_WORD(%a4)
	move.l	EL_OLD_X(%a4),%d0
	sub.l	EL_POS_X(%a4),%d0
	move.w	%d0,EL_TABLE(%a4)
	move.l	EL_OLD_Y(%a4),%d0
	sub.l	EL_POS_Y(%a4),%d0
	move.w	%d0,EL_TABLE + 2(%a4)
	lea	EL_TABLE + 8 * (EL_TRAIL_POINTS - 1)(%a4),%a3
	moveq	#EL_TRAIL_POINTS - 2,%d0
1:	move.l	-8(%a3),(%a3)
	move.b	-1(%a3),7(%a3)
	subq.l	#8,%a3
	dbf	%d0,1b
	clr.l	EL_TABLE(%a4)
	move.b	EL_HEADING(%a4),EL_TABLE + 7(%a4)
	move.l	EL_POS_X(%a4),%d0
	sub.l	EL_CAMERA_X,%d0
	asr.l	#8,%d0
	subq.w	#8,%d0
	move.w	%d0,EL_SCREEN_X(%a4)
	move.l	EL_POS_Y(%a4),%d1
	asr.l	#8,%d1
	subq.w	#8,%d1
	move.w	%d1,EL_SCREEN_Y(%a4)
	lea	120(%a4),%a2
	lea	EL_TABLE(%a4),%a3
	rts
