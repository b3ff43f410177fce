| A hidden flyer drifts until row 32, then takes the arc toward the player
| plane at its y speed.
#include "gunflyer.inc"

	jmp	rise

	.section .far,"ax"
rise:	cmpi.w	#32,GF_SCREEN_Y(%a4)
	bge.s	1f
	jmp	GF_HIDDEN_DRIFT
1:	move.l	GF_VEL_Y(%a4),GF_SPEED(%a4)
	move.l	#GF_HIDDEN_ARC,GF_STATE(%a4)
	jmp	GF_HIDDEN_ARC
