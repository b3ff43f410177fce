| A hidden flyer rides the ground scroll under the tiles; when its timer
| runs out its effect sprite shows and the row test of the next state
| follows, else it drifts on.
#include "gunflyer.inc"

	jmp	ride

	.section .far,"ax"
ride:	move.l	GF_CAMERA_DY,%d0
	sub.l	%d0,GF_POS_Y(%a4)
	move.w	GF_TIMER(%a4),%d0
	subq.w	#1,GF_TIMER(%a4)
	cmpi.w	#1,%d0
	bhi.s	1f
	st	GF_EFFECT_ON(%a4)
	move.l	#GF_HIDDEN_ROW,GF_STATE(%a4)
	jmp	GF_HIDDEN_ROW
1:	jmp	GF_HIDDEN_DRIFT
