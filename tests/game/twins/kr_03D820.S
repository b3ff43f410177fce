| Banner step: queued in the depth list with its drawing routine, unless
| the banners close: then every column's age is 0 and the closing step
| takes over.
#include "banner.h"

	tst.b	(BANNER_CLOSE - GAME_GLOBALS_BASE)(%a5)
	bmi.s	1f
	moveq	#BANNER_KEY,%d0
	lea	BANNER_DRAW,%a0
	jsr	DEPTH_GROUP_ENTRY
	rts
1:	jmp	close

	.section .far,"ax"
close:	lea	BANNER_AGES(%a4),%a0
	move.w	BANNER_COLUMNS(%a4),%d0
	subq.w	#1,%d0
1:	clr.w	(%a0)+
	dbra	%d0,1b
	move.l	#BANNER_CLOSING_STEP,BANNER_STATE(%a4)
	rts
