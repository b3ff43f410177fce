| Rising: cruise along the heading and draw at depth; past screen row 51
| the swoop begins, with a sideways drift that takes the flyer back toward
| the camera's x.
#include "gunflyer_states.inc"

	cmpi.w	#51,GF_SCREEN_Y(%a4)
	ble.s	1f
	move.l	#GF_SWOOP,GF_STATE(%a4)
	st	GF_EFFECT_ON(%a4)
	clr.w	GF_PHASE(%a4)
	move.l	GF_POS_X(%a4),%d0
	sub.l	GF_CAMERA_X,%d0
	move.l	%d0,%d1
	asr.l	#2,%d0
	asr.l	#1,%d1
	add.l	%d1,%d0			| three quarters of the offset
	asr.l	#7,%d0
	neg.l	%d0
	asr.l	#1,%d0
	move.l	%d0,GF_DRIFT_X(%a4)
	move.l	GF_VEL_Y(%a4),GF_SPEED(%a4)
1:	jsr	GF_CRUISE
	jmp	GF_DRAW_IN_AIR
