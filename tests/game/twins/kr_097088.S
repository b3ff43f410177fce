| One step of the opening, decelerating; at 63 it is held fully open.
#include "hinge.h"

	cmpi.b	#HG_OPEN_MOST,HG_OPENING(%a4)
	bcc.s	1f
	move.w	#2,HG_PHASE(%a4)
	move.l	HG_SPEED(%a4),%d0
	sub.l	HG_ACCEL(%a4),%d0
	move.l	%d0,HG_SPEED(%a4)
	asr.l	#8,%d0
	add.w	%d0,HG_OPENING(%a4)
	addi.l	#HG_ACCEL_STEP,HG_ACCEL(%a4)
	bra.s	2f
1:	move.w	#3,HG_PHASE(%a4)
	clr.l	HG_ACCEL(%a4)
	move.l	#HG_RESET_SPEED,HG_SPEED(%a4)
	move.w	#HG_OPEN_MOST << 8,HG_OPENING(%a4)
2:	moveq	#0,%d0
	move.b	HG_OPENING(%a4),%d0
	move.w	%d0,HG_OPEN(%a4)
	rts
