| Remains: the countdown runs out and frees the object; until then it
| drifts with the ground.
#include "zoomed_layer.inc"

	subq.w	#1,ZL_TIMER(%a4)
	bmi.s	1f
	move.l	ZL_SCROLL_DY,%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	rts
1:	clr.w	OBJ_TYPE(%a4)
	rts
