| Left gun last frames: drifting until the timer runs out, then gone.
#include "guns.inc"

	jmp	last

	.section .far,"ax"
last:	subq.w	#1,GN_LEFT+GN_TIMER(%a4)
	bmi.s	1f
	jmp	GN_LEFT_FLYING
1:	clr.w	GN_LEFT+GN_STATUS(%a4)
	rts
