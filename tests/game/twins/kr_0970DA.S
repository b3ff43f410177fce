| One step of the closing, decelerating; at 0 (or past it) it is closed.
#include "hinge.h"

	tst.w	HG_OPENING(%a4)
	ble.s	1f
	move.w	#4,HG_PHASE(%a4)
	move.l	HG_SPEED(%a4),%d0
	sub.l	HG_ACCEL(%a4),%d0
	move.l	%d0,HG_SPEED(%a4)
	asr.l	#8,%d0
	move.w	HG_OPENING(%a4),%d1
	sub.w	%d0,%d1
	move.w	%d1,HG_OPENING(%a4)
	bmi.s	1f
	addi.l	#HG_ACCEL_STEP,HG_ACCEL(%a4)
	moveq	#0,%d0
	move.b	HG_OPENING(%a4),%d0
	move.w	%d0,HG_OPEN(%a4)
	rts
1:	move.w	#1,HG_PHASE(%a4)
	clr.l	HG_ACCEL(%a4)
	move.l	#HG_RESET_SPEED,HG_SPEED(%a4)
	clr.w	HG_OPENING(%a4)
	clr.w	HG_OPEN(%a4)
	moveq	#0,%d0
	rts
