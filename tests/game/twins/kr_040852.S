| The leaving fighter's bank frame from its x velocity, its climb easing
| toward -sf_speed unless it flies the alternative sprites, and its move.
#include "fighter.inc"

	move.l	OBJ_VEL_X(%a4),%d0
	asr.l	#7,%d0
	moveq	#6,%d1
	cmpi.w	#3,%d0
	bgt.s	1f
	moveq	#0,%d1
	tst.w	%d0
	bmi.s	1f
	move.w	%d0,%d1
	addq.w	#3,%d1
1:	move.w	%d1,SF_BANK(%a4)
	tst.b	SF_ALT_SPRITES(%a4)
	bne.s	2f
	move.l	SF_SPEED(%a4),%d0
	neg.l	%d0
	sub.l	OBJ_VEL_Y(%a4),%d0
	asr.l	#5,%d0
	add.l	%d0,OBJ_VEL_Y(%a4)
2:	MOVE_XY
	rts
