| Right gun fly-off: turning toward straight up at speed 384 until its last
| draw lies above the screen, then gone. The easing works in d0, so that d1
| keeps the polar routine's y.
#include "guns.inc"

	jmp	fly

	.section .far,"ax"
fly:	cmpi.w	#GN_FLY_OFF_TOP,GN_RIGHT+GN_SCREEN_Y(%a4)
	bge.s	1f
	clr.w	GN_RIGHT+GN_STATUS(%a4)
	rts
1:	move.w	GN_RIGHT+GN_TIMER(%a4),%d0
	move.w	#GN_FLY_OFF_TURN,%d1
	move.b	#GN_FLY_OFF_DIRECTION,%d2
	jsr	GN_TURN
	move.w	%d0,GN_RIGHT+GN_TIMER(%a4)
	move.b	GN_RIGHT+GN_TIMER(%a4),%d0
	move.w	#GN_FLY_OFF_SPEED,%d1
	jsr	GN_POLAR
	sub.l	GN_RIGHT+GN_VX(%a4),%d0
	asr.l	#4,%d0
	add.l	%d0,GN_RIGHT+GN_VX(%a4)
	move.l	%d1,%d0
	sub.l	GN_RIGHT+GN_VY(%a4),%d0
	asr.l	#4,%d0
	add.l	%d0,GN_RIGHT+GN_VY(%a4)
	.irp	axis, 0, 4, 8
	move.l	GN_RIGHT+GN_VX+\axis(%a4),%d0
	add.l	%d0,GN_RIGHT+GN_X+\axis(%a4)
	.endr
	GUN_REST GN_RIGHT, 1
