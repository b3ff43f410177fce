| Right gun glide: drifting until the timer runs out, then the fly-off.
#include "guns.inc"

	jmp	glide

	.section .far,"ax"
glide:	subq.w	#1,GN_RIGHT+GN_TIMER(%a4)
	bpl.s	1f
	move.l	#GN_RIGHT_FLY_OFF,GN_RIGHT+GN_ROUTINE(%a4)
	move.w	#GN_FLY_OFF_HEADING,GN_RIGHT+GN_TIMER(%a4)
	jmp	GN_RIGHT_FLY_OFF
1:	GUN_DRIFT GN_RIGHT
	GUN_REST GN_RIGHT, 1
